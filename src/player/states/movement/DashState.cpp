/*
 * Dashes the player in a direction fixed at the start. OnEnter stores the stick and the camera
 * heading, and Tick repeats that same request to the motor while moving_ is set. The animation's
 * dash end event stops the requests, and the state itself ends kEndDelay later.
 */
#include "src/player/states/movement/DashState.h"

#include <cmath>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/controls/SceneReferences.h"
#include "src/player/input/InputReader.h"
#include "src/player/motor/MovementMotor.h"

namespace brenloch {
namespace {

constexpr const char* kDashDeactivateMethod = "Deactivate";

}  // namespace

void DashState::Start() {
    PlayerBodyState::Start();
    SubscribeToAnimationEvent(kDashEndEvent, {*this, [this] { OnDashEnd(); }});
    hudObject_ = HubButtonObject(&SceneReferences::button4);
}

void DashState::Update() {
    if (hudObject_ != nullptr)
        hudObject_->SetActive(unlocked() && isGrounded());
}

bool DashState::CanEnter() {
    // The length of the stick's deflection is tested, not each axis: 0.3 and 0.4 count as 0.5.
    return input_->WasDashPressed() && std::hypot(input_->GetMoveX(), input_->GetMoveY()) > kStickDeadZone &&
           isGrounded() && unlocked();
}

void DashState::OnEnter() {
    // An end scheduled by an earlier dash would cut this one short.
    CancelInvoke(kDashDeactivateMethod);
    dashX_ = input_->GetMoveX();
    dashY_ = input_->GetMoveY();
    // Tick uses this stored heading, so turning the camera or moving the stick during the dash
    // does not bend its path.
    dashHeading_ = CameraHeading();
    relay_->PlayStateD();
    moving_ = true;
    PlayPlayerSound(dashSound, true);
}

void DashState::Tick() {
    if (moving_)
        motor_->Request(dashX_, dashY_, dashSpeed, kTurnSmoothTime, dashHeading_);
}

void DashState::OnDashEnd() {
    moving_ = false;
    Invoke(kDashDeactivateMethod, kEndDelay);
}

float DashState::CameraHeading() const {
    const engine::Ref<engine::Camera> main = engine::Camera::main();
    // The main camera is looked up at each dash, with camera_ as the fallback; with neither, the
    // heading is 0 and the stick is taken along the world axes.
    const engine::Ref<engine::Camera>& camera = main != nullptr ? main : camera_;
    return camera != nullptr ? camera->transform().eulerAngles().y : 0.0f;
}

void DashState::Reflect(engine::TypeBuilder<DashState>& type) {
    type.Inherits<PlayerBodyState>()
        .Field("dashSpeed", &DashState::dashSpeed)
        .Field("dashSound", &DashState::dashSound)
        .Method("OnDashEnd", &DashState::OnDashEnd);
}
ENGINE_REFLECTION(DashState);

}  // namespace brenloch
