/*
 * Runs the menu view as a player state. Entry starts the hop, opens the menu window and sets a
 * short delay; the landing hop calls SitDown, which swaps the player camera for the view camera
 * and flies it to the view point. Tick acts on a leave request only with open_ and arrived_ both
 * set, the first by the delay and the second by the end of the flight. OnExit either leaves the
 * view standing for a follow-on state or undoes it, with leaving_ and seated_ deciding whether the
 * menu is closed there and whether the camera flies back.
 */
#include "src/ui/menustates/MenuViewState.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/framework/StateSelector.h"
#include "src/player/input/InputReader.h"
#include "src/ui/menustates/EnergyStationState.h"
#include "src/ui/menustates/MenuViewSteps.h"
#include "src/ui/menustates/ShopViewState.h"

namespace brenloch {

bool MenuViewState::CanEnter() {
    return isGrounded() && input_->WasMenuPressed();
}

void MenuViewState::OnEnter() {
    engine::TransformTweens::Kill(transform());
    const engine::Vector3 at = playerPosition();
    const engine::Vector3 cameraAt = camera_ != nullptr ? camera_->transform().position() : at;
    // The target takes the camera's x and z but the player's own y, so the player turns without
    // tilting: at (2, 0, 3) with the camera at (5, 4, 7) it looks at (5, 0, 7).
    engine::TransformTweens::LookAt(transform(), {cameraAt.x, at.y, cameraAt.z}, kFaceTurnSeconds);
    // The jump's target is the player's own position, so it lands where it began. The state may
    // have changed during that half second, hence the ViewWanted check on landing.
    hop_ = engine::TransformTweens::Jump(transform(), at, kHopPower, 1, kHopSeconds)
               .SetEase(engine::Ease::Linear)
               .OnComplete({*this, [self = engine::Ref<MenuViewState>(this)] {
                                if (self != nullptr && self->ViewWanted())
                                    self->SitDown();
                            }});
    relay_->SetSpeed(0.0f);
    if (playerBody == nullptr)
        return;
    playerBody->OpenMenuWindow();
    MenuViewSteps::ShowCursor(true);
    // Until this fires Tick ignores leave requests, so the menu press that entered the view cannot
    // also leave it.
    openDelay_ = engine::Tweens::DelayedCall(kOpenDelaySeconds,
                                             {*this,
                                              [self = engine::Ref<MenuViewState>(this)] {
                                                  if (self != nullptr)
                                                      self->open_ = true;
                                              }},
                                             true);
}

void MenuViewState::SitDown() {
    // Checked before anything changes: with a reference missing, the player camera and its rig
    // stay in charge.
    if (viewCamera == nullptr || viewPoint == nullptr || camera_ == nullptr) {
        engine::Debug::LogError("MenuViewState needs its view camera, view point and player camera");
        return;
    }
    seated_ = true;
    // Stops a flight back still running from an earlier visit, whose completion would switch the
    // view camera off again.
    engine::TransformTweens::Kill(*viewCamera);
    MenuViewSteps::SetCameraRigEnabled(*playerBody, false);
    engine::Transform& playerCamera = camera_->transform();
    // Starting from the player camera's pose hides the switch between the cameras.
    viewCamera->SetPositionAndRotation(playerCamera.position(), playerCamera.rotation());
    viewCamera->gameObject().SetActive(true);
    camera_->gameObject().SetActive(false);
    engine::TransformTweens::Move(*viewCamera, viewPoint->position(), kFlightSeconds)
        .OnComplete({*this, [self = engine::Ref<MenuViewState>(this)] {
                         if (self != nullptr)
                             self->arrived_ = true;
                     }});
    // Runs as long as the move above, so the move's completion alone can stand for the whole
    // arrival.
    engine::TransformTweens::RotateQuaternion(*viewCamera, viewPoint->rotation(), kFlightSeconds);
}

void MenuViewState::Tick() {
    if (!open_ || !MenuViewSteps::LeaveRequested(*input_) || !arrived_)
        return;
    // Tells an OnExit run by Deactivate that the menu is closed below, so CloseMenu does not do it
    // as well.
    leaving_ = true;
    Deactivate();
    leaving_ = false;
    if (playerBody == nullptr)
        return;
    playerBody->CloseMenuWindow();
    MenuViewSteps::ShowCursor(false);
    StandUp();
}

void MenuViewState::StandUp() {
    // Cleared even when no flight can start, so CloseMenu does not try to stand up a second time.
    seated_ = false;
    if (viewCamera != nullptr && playerBody != nullptr)
        MenuViewSteps::FlyViewCameraBack(*viewCamera, *playerBody);
}

void MenuViewState::OnExit() {
    open_ = false;
    // An exit within the first 0.1 seconds would otherwise let the delay raise open_ again after
    // it was cleared.
    openDelay_.Kill();
    // The shop or the energy station carries the view on: a hop still under way lands for it.
    if (FollowOnTakesOver())
        return;
    // The menu closes here, so a hop still under way must not sit the player down afterwards.
    hop_.Kill();
    if (!leaving_)
        CloseMenu();
}

bool MenuViewState::CarriesTheView(const SelectableState* state) {
    return dynamic_cast<const ShopViewState*>(state) != nullptr ||
           dynamic_cast<const EnergyStationState*>(state) != nullptr;
}

// Relies on the selector naming the incoming state while OnExit runs; with none named the exit
// counts as final and the menu closes.
bool MenuViewState::FollowOnTakesOver() const {
    const engine::Ref<StateSelector> selector = gameObject().GetComponent<StateSelector>();
    return selector != nullptr && selector->incoming() != nullptr &&
           CarriesTheView(selector->incoming().get());
}

bool MenuViewState::ViewWanted() const {
    const engine::Ref<StateSelector> selector = gameObject().GetComponent<StateSelector>();
    if (selector == nullptr || selector->current() == nullptr)
        return false;
    const SelectableState* current = selector->current().get();
    return current == this || CarriesTheView(current);
}

void MenuViewState::CloseMenu() {
    // Another state interrupted the menu view: nothing of the view may stay behind.
    if (playerBody == nullptr)
        return;
    playerBody->CloseMenuWindow();
    MenuViewSteps::ShowCursor(false);
    // The flight back is needed only once SitDown has switched the cameras.
    if (seated_)
        StandUp();
}

void MenuViewState::Reflect(engine::TypeBuilder<MenuViewState>& type) {
    type.Inherits<PlayerBodyState>()
        .Field("viewPoint", &MenuViewState::viewPoint)
        .Field("viewCamera", &MenuViewState::viewCamera)
        .Method("SitDown", &MenuViewState::SitDown)
        .Method("StandUp", &MenuViewState::StandUp);
}
ENGINE_REFLECTION(MenuViewState);

}  // namespace brenloch
