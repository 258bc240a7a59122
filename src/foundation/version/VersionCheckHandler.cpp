/*
 * Answers the dialog's confirm button by opening a web address made of a fixed prefix and the
 * configured page id.
 */
#include "src/foundation/version/VersionCheckHandler.h"

#include <utility>

#include "platform/core/app/Application.h"

namespace brenloch {

VersionCheckHandler::VersionCheckHandler(std::string storePageId) : storePageId(std::move(storePageId)) {}

void VersionCheckHandler::OnAnswer() {
    engine::Application::OpenURL(std::string(kStoreAddressPrefix) + storePageId);
}

}  // namespace brenloch
