#include "src/foundation/streaming/AddressableChunkLoader.h"
#include "src/foundation/demos/AnimationInputDemo.h"
#include "src/foundation/audio/AudioManager.h"
#include "src/foundation/streaming/ChunkStreamer.h"
#include "src/foundation/loading/ContentLoader.h"
#include "src/foundation/windows/DialogPopup.h"
#include "src/foundation/loading/DownloadProgressView.h"
#include "src/foundation/windows/HoldProgressWidget.h"
#include "src/foundation/loading/LoadingOverlay.h"
#include "src/foundation/loading/LoadingScreen.h"
#include "src/foundation/streaming/NullChunkLoader.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/loading/RevealPanel.h"
#include "src/foundation/loading/SceneLoader.h"
#include "src/foundation/streaming/SceneObjectChunkLoader.h"
#include "src/foundation/loading/StagedChildActivator.h"
#include "src/foundation/loading/StartupScene.h"
#include "src/foundation/loading/TransitionOverlay.h"
#include "src/foundation/windows/UiModeController.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/foundation/version/VersionCheck.h"
#include "src/foundation/windows/WindowManager.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "src/player/input/InputReader.h"
#include "src/player/framework/SelectableState.h"
#include "src/player/framework/StateAction.h"
#include "src/player/framework/StateSelector.h"
#include "src/ui/widgets/CanvasAutoDisable.h"
#include "src/ui/hud/HealthBar.h"
#include "src/ui/hud/HealthBarIcon.h"

// The game library's entry point: the player calls it once after loading libBrenloch.so,
// before the first scene loads, so the game's types are known to the engine by name
// (engine::RegisterType<T>("Name") for each component type).
extern "C" void BrenlochRegisterTypes() {
    // (engine::RegisterType<T>("Name") for each component type).
    engine::RegisterType<brenloch::StateSelector>("StateSelector");
    engine::RegisterType<brenloch::SelectableState>("SelectableState");
    engine::RegisterType<brenloch::StateAction>("StateAction");
    engine::RegisterType<brenloch::ContentLoader>("ContentLoader");
    engine::RegisterType<brenloch::LoadingOverlay>("LoadingOverlay");
    engine::RegisterType<brenloch::DownloadProgressView>("DownloadProgressView");
    engine::RegisterType<brenloch::StartupScene>("StartupScene");
    engine::RegisterType<brenloch::SceneLoader>("SceneLoader");
    engine::RegisterType<brenloch::TransitionOverlay>("TransitionOverlay");
    engine::RegisterType<brenloch::RevealPanel>("RevealPanel");
    engine::RegisterType<brenloch::LoadingScreen>("LoadingScreen");
    engine::RegisterType<brenloch::VersionCheckSettings>("VersionCheckSettings");
    engine::RegisterType<brenloch::VersionCheck>("VersionCheck");
    engine::RegisterType<brenloch::InputReader>("InputReader");
    engine::RegisterType<brenloch::AnimationInputDemo>("AnimationInputDemo");
    engine::RegisterType<brenloch::ChunkStreamer>("ChunkStreamer");
    engine::RegisterType<brenloch::SceneObjectChunkLoader>("SceneObjectChunkLoader");
    engine::RegisterType<brenloch::AddressableChunkLoader>("AddressableChunkLoader");
    engine::RegisterType<brenloch::NullChunkLoader>("NullChunkLoader");
    engine::RegisterType<brenloch::StagedChildActivator>("StagedChildActivator");
    engine::RegisterType<brenloch::UiWindow>("UiWindow");
    engine::RegisterType<brenloch::WindowManager>("WindowManager");
    engine::RegisterType<brenloch::DialogPopup>("DialogPopup");
    engine::RegisterType<brenloch::HoldProgressWidget>("HoldProgressWidget");
    engine::RegisterType<brenloch::UiModeController>("UiModeController");
    engine::RegisterType<brenloch::AudioManager>("AudioManager");
    engine::RegisterType<brenloch::ResourceBank>("ResourceBank");
    engine::RegisterType<brenloch::CanvasAutoDisable>("CanvasAutoDisable");
    engine::RegisterType<brenloch::HealthBar>("HealthBar");
    engine::RegisterType<brenloch::HealthBarIcon>("HealthBarIcon");
}
