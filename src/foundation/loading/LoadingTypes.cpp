#include "src/foundation/loading/LoadingTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/foundation/loading/ContentLoader.h"
#include "src/foundation/loading/DownloadProgressView.h"
#include "src/foundation/loading/LoadingOverlay.h"
#include "src/foundation/loading/LoadingScreen.h"
#include "src/foundation/loading/RevealPanel.h"
#include "src/foundation/loading/SceneLoader.h"
#include "src/foundation/loading/StagedChildActivator.h"
#include "src/foundation/loading/StartupScene.h"
#include "src/foundation/loading/TransitionOverlay.h"

namespace brenloch {

void RegisterLoadingTypes() {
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
