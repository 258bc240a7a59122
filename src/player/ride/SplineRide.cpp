/*
 * Runs a ride along a spline with steering, boosts, jumps and bounces off walls. StartRide enables
 * the input actions, adds their handlers and switches cameras; StopRide takes these back, also
 * when the spline ends. In between, each Update reads the steering and wall checks, sets the
 * follower's speed, shifts the sideways offset and begins a requested boost, with later steps
 * overriding the speed set by earlier ones. UI panels pause and resume the ride through listeners
 * added at the start and removed at the stop. Water contact freezes the body and deals damage.
 */
#include "src/player/ride/SplineRide.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/async/RaiseForThisFrame.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionPropertyField.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/render/camera/Camera.h"
#include "platform/spline/SplineFollower.h"
#include "platform/tween/Tweens.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/foundation/windows/UiModeController.h"
#include "src/level/health/Health.h"
#include "src/level/markers/WaterSurfaceMarker.h"
#include "src/player/body/GroundCheck.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {

void SplineRide::Awake() {
    body_ = GetComponent<engine::Rigidbody>();
    follower_ = GetComponent<engine::SplineFollower>();
    if (follower_ != nullptr)
        endHandler_ = follower_->EndReached.Add(*this, &SplineRide::OnEndReached);
}

void SplineRide::OnDisable() {
    if (follower_ != nullptr)
        follower_->EndReached.Remove(endHandler_);
    StopAllCoroutines();
}

// A ride destroyed midway has not been through StopRide, so its input handlers are removed here.
void SplineRide::OnDestroy() {
    if (riding_)
        RemoveInputHandlers();
}

// Skips an action that is null, so that the other one's handler is still removed.
void SplineRide::RemoveInputHandlers() {
    if (engine::InputAction* boost = boostAction.action())
        boost->started().Remove(boostHandle_);
    if (engine::InputAction* jump = jumpAction.action())
        jump->started().Remove(jumpHandle_);
}

void SplineRide::StartRide() {
    // A second call would add the handlers again and overwrite the handles needed to remove the
    // first ones.
    if (riding_)
        return;
    if (hiddenObject != nullptr)
        hiddenObject->SetActive(false);
    steerAction.RequireAction().Enable();
    boostAction.RequireAction().Enable();
    jumpAction.RequireAction().Enable();
    boostHandle_ = boostAction.RequireAction().started().Add(*this, [this](const auto&) { OnBoostInput(); });
    jumpHandle_ = jumpAction.RequireAction().started().Add(*this, [this](const auto&) { OnJumpInput(); });
    riding_ = true;
    SetFollowSpeed(normalSpeed);
    // A kinematic body ignores velocity, so jumps need this switched off.
    body_->SetIsKinematic(false);
    if (rideCameraObject != nullptr)
        rideCameraObject->SetActive(true);
    SetPlayerCameraShown(false);
    animator->SetFloat(speedParameter, 1.0f);
    PlaySoundAt(engineSound, transform().position(), &transform());
    PlaySoundAt(musicSound, transform().position(), &transform());
    SubscribeToPanels();
    // Raised last, so that listeners find the ride fully set up.
    startEvent.Invoke();
}

void SplineRide::StopRide() {
    if (!riding_)
        return;
    steerAction.RequireAction().Disable();
    boostAction.RequireAction().Disable();
    jumpAction.RequireAction().Disable();
    RemoveInputHandlers();
    // Once this is false, OnDestroy does not remove the input handlers a second time, and Update
    // does nothing.
    riding_ = false;
    SetFollowSpeed(0.0f);
    if (rideCameraObject != nullptr)
        rideCameraObject->SetActive(false);
    SetPlayerCameraShown(true);
    UnsubscribeFromPanels();
    StopSound(engineSound);
    animator->SetFloat(speedParameter, 0.0f);
}

void SplineRide::SetPlayerCameraShown(bool shown) {
    const engine::Ref<PlayerBody> player = PlayerBody::Instance();
    if (player != nullptr && player->playerCamera != nullptr)
        player->playerCamera->gameObject().SetActive(shown);
}

void SplineRide::SubscribeToPanels() {
    // The controller is kept, so that the handlers are later removed from the same one they were
    // added to.
    uiMode_ = UiModeController::Instance();
    if (uiMode_ == nullptr)
        return;
    panelOpenedHandler_ = uiMode_->PanelOpened().Add(*this, &SplineRide::Pause);
    panelClosedHandler_ = uiMode_->PanelClosed().Add(*this, &SplineRide::Resume);
}

void SplineRide::UnsubscribeFromPanels() {
    if (uiMode_ == nullptr)
        return;
    uiMode_->PanelOpened().Remove(panelOpenedHandler_);
    uiMode_->PanelClosed().Remove(panelClosedHandler_);
    // Clearing the reference makes a repeated call do nothing.
    uiMode_ = nullptr;
}

void SplineRide::Update() {
    if (!riding_ || paused_)
        return;
    const float steer = SteerAwayFromWalls();
    // Follows the wall check, which sets blocked_, and comes before the boost code, whose speed
    // has to replace the normal speed set here.
    BounceBack();
    MoveSideways(steer);
    // The animator gets the player's own steering, not the correction away from walls, smoothed
    // over kSteerDampSeconds.
    animator->SetFloat(steerParameter, GetSteer(), kSteerDampSeconds, engine::Time::deltaTime());
    if (boostRequested_ && !boosting_)
        StartBoost();
    // BounceBack restores the normal speed on each unblocked frame, so a running boost has to set
    // its own again. While blocked, the reverse speed stands.
    if (boosting_ && !blocked_)
        SetFollowSpeed(boostSpeed);
}

float SplineRide::SteerAwayFromWalls() {
    float steer = GetSteer();
    // Only sets the flag; BounceBack clears it, so a hit outlasts the contact itself.
    if (frontCheck->IsGrounded())
        blocked_ = true;
    // A wall on the side steered toward, or met with no steering, pushes fully the other way: 0.4
    // with the right check touching becomes -1. With no steering and both sides touching, the
    // right check wins and gives -1. Steering that already leads away from the wall is kept,
    // unless the front is blocked, which makes it 0.
    if (steer >= 0.0f && rightCheck->IsGrounded())
        steer = -1.0f;
    else if (steer <= 0.0f && leftCheck->IsGrounded())
        steer = 1.0f;
    else if (blocked_)
        steer = 0.0f;
    return steer;
}

// A front hit reverses the ride while the timer lasts; any other frame re-arms the timer and clears the
// hit. The timer starts at 0, so only a ride's very first hit waits one frame before its reverse.
void SplineRide::BounceBack() {
    // blocked_ stays set through the whole reverse, even when the front is free again, so the
    // timer alone ends it. The frame after the timer runs out takes the lower path.
    if (blocked_ && reverseTimer_ > 0.0f) {
        reverseTimer_ -= engine::Time::deltaTime();
        SetFollowSpeed(kReverseFactor * normalSpeed);
        return;
    }
    reverseTimer_ = kReverseSeconds;
    SetFollowSpeed(normalSpeed);
    blocked_ = false;
}

void SplineRide::MoveSideways(float steer) {
    // An offset of 1.9 with limit 2, speed 10, full steering and a frame of 0.02 s would reach 2.1
    // and is held at 2. std::clamp needs its lower bound not above its upper one, so lateralLimit
    // must not be negative.
    lateralOffset_ = std::clamp(lateralOffset_ + engine::Time::deltaTime() * lateralSpeed * steer,
                                -lateralLimit, lateralLimit);
    follower_->SetMotionOffset({lateralOffset_, 0.0f});
}

float SplineRide::GetSteer() const {
    // Holding the reading within -1 to 1 makes lateralSpeed the highest sideways speed.
    return std::clamp(steerAction.RequireAction().ReadValue<float>(), -1.0f, 1.0f);
}

void SplineRide::StartBoost() {
    // Stays set until EndBoost. Update and OnBoostInput both test it, so two boosts do not
    // overlap.
    boosting_ = true;
    SetFollowSpeed(boostSpeed);
    animator->SetFloat(boostParameter, kBoostBlend);
    ShowBoost(true);
    const engine::Ref<SplineRide> self(this);
    engine::Tweens::DelayedCall(kBoostSeconds, {*this, [self] {
                                                    // The delayed call can come after the ride is gone,
                                                    // so the reference is tested before use.
                                                    if (self != nullptr)
                                                        self->EndBoost();
                                                }});
}

// A paused or stopped ride keeps its speed: the boost's end only gives back the normal speed to a ride
// that is moving.
void SplineRide::EndBoost() {
    boosting_ = false;
    if (riding_ && !paused_)
        SetFollowSpeed(normalSpeed);
    // Runs whatever state the ride is in, so a boost that outlasts the ride still clears its
    // animation and effects.
    animator->SetFloat(boostParameter, kNormalBlend);
    ShowBoost(false);
}

void SplineRide::ShowBoost(bool shown) {
    if (boostObject != nullptr)
        boostObject->SetActive(shown);
    for (const engine::Ref<engine::GameObject>& effect : boostEffects) {
        if (effect != nullptr)
            effect->SetActive(shown);
    }
}

void SplineRide::OnBoostInput() {
    // The press only raises a flag, and the boost itself starts in Update, which skips stopped and
    // paused rides. Presses during a boost are dropped, not queued.
    if (!boosting_)
        StartCoroutine(engine::RaiseForThisFrame(boostRequested_));
}

void SplineRide::OnJumpInput() {
    JumpIfGrounded(jumpSpeed);
}

void SplineRide::SetUpVelocity(float velocity) {
    // Replaces the whole velocity instead of adding to it, so a jump has the same strength
    // whatever the body was doing before.
    body_->SetLinearVelocity(engine::Vector3::up() * velocity);
}

void SplineRide::JumpIfGrounded(float velocity) {
    // In the air the call does nothing, so jumps do not stack.
    if (jumpCheck->IsGrounded())
        SetUpVelocity(velocity);
}

void SplineRide::TweenMaxLateral(float limit) {
    const engine::Ref<SplineRide> self(this);
    // MoveSideways reads lateralLimit on each frame, so a shrinking limit draws the ride inward
    // gradually instead of in one jump.
    engine::Tweens::Float(lateralLimit, limit, kLateralTweenSeconds, {*this, [self](float value) {
                                                                          if (self != nullptr)
                                                                              self->lateralLimit = value;
                                                                      }});
}

void SplineRide::Pause() {
    // Setting the speed once is enough, because Update returns early while paused_ is set and so
    // does not restore it.
    SetFollowSpeed(0.0f);
    steerAction.RequireAction().Disable();
    boostAction.RequireAction().Disable();
    paused_ = true;
}

void SplineRide::Resume() {
    // If a boost is still running, the next Update raises the speed again, unless the ride is
    // blocked.
    SetFollowSpeed(normalSpeed);
    steerAction.RequireAction().Enable();
    boostAction.RequireAction().Enable();
    paused_ = false;
}

void SplineRide::OnEndReached(double) {
    // The ride is stopped before its object is deactivated, and the event comes last, so listeners
    // find the ride over and the object inactive.
    StopRide();
    gameObject().SetActive(false);
    finishedEvent.Invoke();
}

void SplineRide::OnTriggerEnter(engine::Collider& other) {
    OnWaterContact(other);
}

// Water that does not kill leaves the ride where it is, frozen, still riding.
void SplineRide::OnWaterContact(engine::Collider& other) {
    const engine::Ref<WaterSurfaceMarker> water = other.GetComponent<WaterSurfaceMarker>();
    if (water == nullptr)
        return;
    // Both calls are needed: the first stops physics from moving the body, the second stops the
    // spline follower.
    body_->SetIsKinematic(true);
    follower_->SetFollow(false);
    const engine::Vector3 position = transform().position();
    // Only the height changes, to kWaterSink below the surface; x and z stay where the ride met
    // the water.
    transform().SetPosition({position.x, water->surfaceHeight() - kWaterSink, position.z});
    const engine::Ref<PlayerBody> player = PlayerBody::Instance();
    if (player != nullptr && player->health != nullptr)
        player->health->TakeDamage(kWaterDamage, engine::Ref<engine::Transform>(&water->transform()));
}

void SplineRide::SetFollowSpeed(float speed) {
    // The last call in a frame decides the speed, so the order of the steps in Update matters.
    follower_->SetFollowSpeed(speed);
}

void SplineRide::Reflect(engine::TypeBuilder<SplineRide>& type) {
    // Pause and Resume are registered among the methods below, so they can be called by name as
    // well as by the panel events.
    type.Field("steerAction", &SplineRide::steerAction)
        .Field("boostAction", &SplineRide::boostAction)
        .Field("jumpAction", &SplineRide::jumpAction)
        .Field("normalSpeed", &SplineRide::normalSpeed)
        .Field("lateralSpeed", &SplineRide::lateralSpeed)
        .Field("boostSpeed", &SplineRide::boostSpeed)
        .Field("lateralLimit", &SplineRide::lateralLimit)
        .Field("jumpSpeed", &SplineRide::jumpSpeed)
        .Field("boostObject", &SplineRide::boostObject)
        .Field("jumpCheck", &SplineRide::jumpCheck)
        .Field("rightCheck", &SplineRide::rightCheck)
        .Field("leftCheck", &SplineRide::leftCheck)
        .Field("frontCheck", &SplineRide::frontCheck)
        .Field("animator", &SplineRide::animator)
        .Field("boostEffects", &SplineRide::boostEffects)
        .Field("rideCameraObject", &SplineRide::rideCameraObject)
        .Field("hiddenObject", &SplineRide::hiddenObject)
        .Field("startEvent", &SplineRide::startEvent)
        .Field("promptObject", &SplineRide::promptObject)
        .Field("seat", &SplineRide::seat)
        .Field("exitPoint", &SplineRide::exitPoint)
        .Field("startByItself", &SplineRide::startByItself)
        .Field("engineSound", &SplineRide::engineSound)
        .Field("musicSound", &SplineRide::musicSound)
        .Field("speedParameter", &SplineRide::speedParameter)
        .Field("steerParameter", &SplineRide::steerParameter)
        .Field("boostParameter", &SplineRide::boostParameter)
        .Field("finishedEvent", &SplineRide::finishedEvent)
        .Method("StartRide", &SplineRide::StartRide)
        .Method("StopRide", &SplineRide::StopRide)
        .Method("Pause", &SplineRide::Pause)
        .Method("Resume", &SplineRide::Resume)
        .Method("SetUpVelocity", &SplineRide::SetUpVelocity)
        .Method("JumpIfGrounded", &SplineRide::JumpIfGrounded)
        .Method("TweenMaxLateral", &SplineRide::TweenMaxLateral);
}
ENGINE_REFLECTION(SplineRide);

}  // namespace brenloch
