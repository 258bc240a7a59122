#pragma once

#include <memory>
#include <string>

#include "platform/core/reflect/Reflected.h"
#include "src/foundation/windows/IDialogAnswerHandler.h"

namespace brenloch {

// Where the store page of the game is, as configured in the scene.
struct VersionCheckSettings {
    std::string storePageId;
    // Kept with the scene data; the game does not read it.
    std::string secondValue;

    ENGINE_REFLECTED(VersionCheckSettings);

    std::shared_ptr<IDialogAnswerHandler> CreateAnswerHandler() const;
};

}  // namespace brenloch
