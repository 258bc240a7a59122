/*
 * Registers the version check and its settings under names that must stay in step with the scene
 * data using them.
 */
#include "src/foundation/version/VersionTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/foundation/version/VersionCheck.h"
#include "src/foundation/version/VersionCheckSettings.h"

namespace brenloch {

void RegisterVersionTypes() {
    engine::RegisterType<VersionCheckSettings>("VersionCheckSettings");
    engine::RegisterType<VersionCheck>("VersionCheck");
}

}  // namespace brenloch
