#pragma once

#include <string>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputActionEvent.h"
#include "platform/input/actions/InputActionProperty.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class Rigidbody;
class SplineFollower;
class Transform;
}  // namespace engine

namespace brenloch {

class GroundCheck;
class UiModeController;

// A vehicle that carries the player along a spline: its follower moves the ride object while the
// player steers sideways within the lateral limit, jumps, and boosts for kBoostSeconds. A front hit
// sends the ride back at three times the normal speed for kReverseSeconds; a wall at the side pushes
// the steer away from it. Open panels pause it, water stops it and hurts the player, and the end of the
// spline ends the ride with the finished event.
//
// The follower drives the ride's rigid body through MovePosition on the axes it applies; a ride scene
// leaves the vertical axis to physics, so the jump's velocity is not overwritten.
class SplineRide : public engine::MonoBehaviour {
public:
    static constexpr float kBoostSeconds = 2.0f;
    static constexpr float kReverseSeconds = 0.3f;
    static constexpr float kReverseFactor = -3.0f;
    static constexpr float kSteerDampSeconds = 0.2f;
    static constexpr float kBoostBlend = 2.0f;
    static constexpr float kNormalBlend = 1.0f;
    static constexpr float kLateralTweenSeconds = 1.0f;
    static constexpr float kWaterSink = 0.5f;
    static constexpr int kWaterDamage = 100;

    ENGINE_REFLECTED(SplineRide);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void StartRide();
    void StopRide();
    void Pause();
    void Resume();
    void SetUpVelocity(float velocity);
    void JumpIfGrounded(float velocity);
    // Moves the lateral limit to `limit` over kLateralTweenSeconds.
    void TweenMaxLateral(float limit);
    // The steer action's value within -1..1.
    float GetSteer() const;
    void OnWaterContact(engine::Collider& other);

    bool riding() const { return riding_; }
    void SetRiding(bool riding) { riding_ = riding; }
    // Raised for one frame while the extra action (boost) is used.
    bool boostRequested() const { return boostRequested_; }
    void SetBoostRequested(bool requested) { boostRequested_ = requested; }
    bool boosting() const { return boosting_; }
    void SetBoosting(bool boosting) { boosting_ = boosting; }
    bool paused() const { return paused_; }
    bool blocked() const { return blocked_; }
    float lateralOffset() const { return lateralOffset_; }
    float reverseTimer() const { return reverseTimer_; }
    const engine::Ref<engine::SplineFollower>& follower() const { return follower_; }

    engine::InputActionProperty steerAction;
    engine::InputActionProperty boostAction;
    engine::InputActionProperty jumpAction;
    float normalSpeed = 20.0f;
    float lateralSpeed = 0.0f;
    float boostSpeed = 40.0f;
    float lateralLimit = 0.0f;
    float jumpSpeed = 0.0f;
    engine::Ref<engine::GameObject> boostObject;
    engine::Ref<GroundCheck> jumpCheck;
    engine::Ref<GroundCheck> rightCheck;
    engine::Ref<GroundCheck> leftCheck;
    engine::Ref<GroundCheck> frontCheck;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::GameObject>> boostEffects;
    engine::Ref<engine::GameObject> rideCameraObject;
    engine::Ref<engine::GameObject> hiddenObject;
    engine::ListenerEvent<> startEvent;
    // Shown by the seat while the player may board; where the player sits; where the player is put off
    // (optional); whether the ride starts as soon as the player touches it, without the interact action.
    engine::Ref<engine::GameObject> promptObject;
    engine::Ref<engine::Transform> seat;
    engine::Ref<engine::Transform> exitPoint;
    bool startByItself = false;
    std::string engineSound = "RideEngine";
    std::string musicSound = "RideMusic";
    std::string speedParameter = "Speed";
    std::string steerParameter = "Steer";
    std::string boostParameter = "Boost";
    engine::ListenerEvent<> finishedEvent;

private:
    // The actions outlive the ride (a scene reload keeps their asset): a ride leaves no handler on them.
    void RemoveInputHandlers();
    void StartBoost();
    void EndBoost();
    void ShowBoost(bool shown);
    // Steps 1-4 of a frame: the steer after the side checks, and the speed after the front check.
    float SteerAwayFromWalls();
    void BounceBack();
    void MoveSideways(float steer);
    void OnEndReached(double percent);
    void OnBoostInput();
    void OnJumpInput();
    void SetPlayerCameraShown(bool shown);
    void SubscribeToPanels();
    void UnsubscribeFromPanels();
    void SetFollowSpeed(float speed);

    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<engine::SplineFollower> follower_;
    engine::MulticastEvent<double>::HandlerId endHandler_ = 0;
    engine::InputActionEvent::Handle boostHandle_ = 0;
    engine::InputActionEvent::Handle jumpHandle_ = 0;
    engine::Ref<UiModeController> uiMode_;
    engine::MulticastEvent<>::HandlerId panelOpenedHandler_ = 0;
    engine::MulticastEvent<>::HandlerId panelClosedHandler_ = 0;
    bool blocked_ = false;
    bool paused_ = false;
    float lateralOffset_ = 0.0f;
    float reverseTimer_ = 0.0f;
    bool riding_ = false;
    bool boostRequested_ = false;
    bool boosting_ = false;
};

}  // namespace brenloch
