/*
 * Enters the loading components in the engine's type registry, each under a fixed string, so that
 * data can refer to a component by name. The registration happens only when RegisterLoadingTypes
 * is called, so that call has to come before anything looks up these names.
 */
#include "src/foundation/loading/LoadingTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/foundation/loading/screen/DownloadProgressView.h"
#include "src/foundation/loading/screen/LoadingOverlay.h"
#include "src/foundation/loading/screen/LoadingScreen.h"
#include "src/foundation/loading/screen/RevealPanel.h"
#include "src/foundation/loading/services/ContentLoader.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/foundation/loading/startup/StagedChildActivator.h"
#include "src/foundation/loading/startup/StartupScene.h"
#include "src/foundation/loading/startup/TransitionOverlay.h"

namespace brenloch {

void RegisterLoadingTypes() {
    // The string is independent of the C++ identifier: after renaming a class, keep its string, or
    // scenes and prefabs that use the old name no longer match.
    engine::RegisterType<ContentLoader>("ContentLoader");
    engine::RegisterType<LoadingOverlay>("LoadingOverlay");
    engine::RegisterType<DownloadProgressView>("DownloadProgressView");
    engine::RegisterType<StartupScene>("StartupScene");
    engine::RegisterType<SceneLoader>("SceneLoader");
    engine::RegisterType<TransitionOverlay>("TransitionOverlay");
    engine::RegisterType<RevealPanel>("RevealPanel");
    engine::RegisterType<LoadingScreen>("LoadingScreen");
    engine::RegisterType<StagedChildActivator>("StagedChildActivator");
}

}  // namespace brenloch
