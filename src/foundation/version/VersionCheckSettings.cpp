/*
 * Exposes the store page settings to reflection and builds the answer handler from them.
 */
#include "src/foundation/version/VersionCheckSettings.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/version/VersionCheckHandler.h"

namespace brenloch {

void VersionCheckSettings::Reflect(engine::TypeBuilder<VersionCheckSettings>& type) {
    type.Field("storePageId", &VersionCheckSettings::storePageId)
        .Field("secondValue", &VersionCheckSettings::secondValue);
}
ENGINE_REFLECTION(VersionCheckSettings);

std::shared_ptr<IDialogAnswerHandler> VersionCheckSettings::CreateAnswerHandler() const {
    // The handler gets its own copy of the id, so later changes to the settings do not reach it.
    return std::make_shared<VersionCheckHandler>(storePageId);
}

}  // namespace brenloch
