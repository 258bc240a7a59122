/*
 * An answer opens the store page, whose address is the fixed prefix followed by the given page id.
 */
#include "foundation/VersionCheckHandler.h"

#include <utility>

#include "platform/core/Application.h"

namespace brenloch {

VersionCheckHandler::VersionCheckHandler(std::string storePageId) : storePageId(std::move(storePageId)) {}

void VersionCheckHandler::OnAnswer() {
    engine::Application::OpenURL(std::string(kStoreAddressPrefix) + storePageId);
}

}  // namespace brenloch
