/*
 * Registers component types with the engine under fixed names, first through the loading,
 * streaming, window and version groups, then three types directly.
 */
#include "src/foundation/FoundationTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/foundation/audio/AudioManager.h"
#include "src/foundation/demos/AnimationInputDemo.h"
#include "src/foundation/loading/LoadingTypes.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/streaming/StreamingTypes.h"
#include "src/foundation/version/VersionTypes.h"
#include "src/foundation/windows/WindowTypes.h"

namespace brenloch {

void RegisterFoundationTypes() {
    RegisterLoadingTypes();
    RegisterStreamingTypes();
    RegisterWindowTypes();
    RegisterVersionTypes();
    // Scenes and prefabs refer to the string, so it has to stay the same even if the class is
    // renamed.
    engine::RegisterType<AudioManager>("AudioManager");
    engine::RegisterType<ResourceBank>("ResourceBank");
    engine::RegisterType<AnimationInputDemo>("AnimationInputDemo");
}

}  // namespace brenloch
