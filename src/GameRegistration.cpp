#include "foundation/AddressableChunkLoader.h"
#include "foundation/AnimationInputDemo.h"
#include "foundation/AudioManager.h"
#include "foundation/ChunkStreamer.h"
#include "foundation/ContentLoader.h"
#include "foundation/DialogPopup.h"
#include "foundation/DownloadProgressView.h"
#include "foundation/HoldProgressWidget.h"
#include "foundation/LoadingOverlay.h"
#include "foundation/LoadingScreen.h"
#include "foundation/NullChunkLoader.h"
#include "foundation/ResourceBank.h"
#include "foundation/RevealPanel.h"
#include "foundation/SceneLoader.h"
#include "foundation/SceneObjectChunkLoader.h"
#include "foundation/StagedChildActivator.h"
#include "foundation/StartupScene.h"
#include "foundation/TransitionOverlay.h"
#include "foundation/UiModeController.h"
#include "foundation/UiWindow.h"
#include "foundation/VersionCheck.h"
#include "foundation/WindowManager.h"
#include "platform/core/TypeRegistry.h"
#include "player/InputReader.h"
#include "player/SelectableState.h"
#include "player/StateAction.h"
#include "player/StateSelector.h"
#include "ui/CanvasAutoDisable.h"
#include "ui/HealthBar.h"
#include "ui/HealthBarIcon.h"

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
