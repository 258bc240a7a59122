/*
 * Holds the stateless steps of entering and leaving the menu's camera views, working on what is
 * passed in or on the singletons found at the moment of the call. The hand-back of the camera is
 * the one that spans time: the flight starts at once, while the rig and the player camera return
 * only in its completion. Missing singletons or cameras make a step do less instead of stopping
 * the caller.
 */
#include "src/ui/menustates/MenuViewSteps.h"

#include "platform/core/app/Debug.h"
#include "platform/core/async/RaiseForThisFrame.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/render/camera/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/controls/Button.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/foundation/windows/UiModeController.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/camera/CameraRig.h"
#include "src/player/controls/SceneReferences.h"
#include "src/player/input/InputReader.h"

namespace brenloch {

bool MenuViewSteps::LeaveRequested(const InputReader& input) {
    if (input.WasMenuPressed())
        return true;
    const engine::Ref<SceneReferences> hub = SceneReferences::Instance();
    return hub != nullptr && hub->useButtonPressed();
}

void MenuViewSteps::SetCameraRigEnabled(const PlayerBody& body, bool enabled) {
    if (body.cameraRig != nullptr)
        body.cameraRig->SetEnabled(enabled);
}

void MenuViewSteps::FlyViewCameraBack(engine::Transform& viewCamera, PlayerBody& body) {
    // An inbound flight may still be running; left alive it would pull the same transform the
    // other way.
    engine::TransformTweens::Kill(viewCamera);
    if (body.playerCamera == nullptr)
        return;
    engine::Transform& playerCamera = body.playerCamera->transform();
    // The flight lasts a second and either object may be destroyed meanwhile, so the completion
    // holds references it can test instead of the bare parameters.
    const engine::Ref<engine::Transform> flying(&viewCamera);
    const engine::Ref<PlayerBody> owner(&body);
    engine::TransformTweens::Move(viewCamera, playerCamera.position(), kFlightSeconds)
        .OnComplete({body, [flying, owner] {
                         if (owner == nullptr || flying == nullptr)
                             return;
                         // The rig comes back even if the player camera has gone since take-off,
                         // which is why that camera is tested again below.
                         SetCameraRigEnabled(*owner, true);
                         flying->gameObject().SetActive(false);
                         if (owner->playerCamera != nullptr)
                             owner->playerCamera->gameObject().SetActive(true);
                     }});
    engine::TransformTweens::RotateQuaternion(viewCamera, playerCamera.rotation(), kFlightSeconds);
}

void MenuViewSteps::LeaveFollowOnView(const engine::Ref<engine::Transform>& viewCamera,
                                      const engine::Ref<PlayerBody>& body) {
    ShowCursor(false);
    // The cursor is already hidden by now, so a missing camera or body only skips the flight.
    if (viewCamera != nullptr && body != nullptr)
        FlyViewCameraBack(*viewCamera, *body);
}

// The flag is held by reference across a suspension, so the caller's bool must outlive the
// coroutine.
engine::Coroutine MenuViewSteps::ClickForThisFrame(bool& clicked) {
    PlayClickSound();
    co_await engine::RaiseForThisFrame(clicked);
}

// The pointer to member lets one lookup serve different buttons, such as
// &WindowManager::shopButton, and the member is read only after the manager is known to exist.
engine::Ref<engine::Button> MenuViewSteps::FindMenuButton(engine::Ref<engine::Button> WindowManager::*button,
                                                          const engine::Object& wanter) {
    const engine::Ref<WindowManager> windows = WindowManager::Instance();
    if (windows == nullptr || (*windows).*button == nullptr) {
        engine::Debug::LogError(wanter.type().name() + " finds no menu button of a window manager", &wanter);
        return nullptr;
    }
    return (*windows).*button;
}

void MenuViewSteps::ShowCursor(bool shown) {
    if (UiModeController::Instance() != nullptr)
        UiModeController::SetCursorVisible(shown);
}

}  // namespace brenloch
