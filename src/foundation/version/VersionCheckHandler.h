#pragma once

#include <string>
#include <string_view>

#include "src/foundation/windows/IDialogAnswerHandler.h"

namespace brenloch {

// Opens the game's page in the platform's store; the dialog stays open.
class VersionCheckHandler : public IDialogAnswerHandler {
public:
    static constexpr std::string_view kStoreAddressPrefix = "https://store.example.com/app/";

    explicit VersionCheckHandler(std::string storePageId);

    void OnAnswer() override;

    std::string storePageId;
};

}  // namespace brenloch
