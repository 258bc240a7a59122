/*
 * Moves and turns a rigid body from stick requests that have to keep arriving. Request only
 * records values and the frame number; FixedStep then checks that the request is fresh, picks a
 * heading, eases the move, turns, caps the speed, moves the body and counts still steps. The
 * current move stays in stick space and is rotated into the world only when the body is moved.
 */
#include "src/player/motor/MovementMotor.h"

#include <cmath>

#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/layers/LayerMaskCodec.h"
#include "platform/render/camera/Camera.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {
namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;
// Camera rotations this close (four-component dot product) count as unchanged.
constexpr float kSameRotationDot = 0.999999f;

// Brings the yaw into the range from 0 up to 360, so -90 becomes 270.
float PositiveYaw(const engine::Quaternion& rotation) {
    return engine::Mathf::Repeat(rotation.eulerAngles().y, 360.0f);
}

}  // namespace

void MovementMotor::Start() {
    camera_ = PlayerBody::Instance()->playerCamera;
    rigidbody_ = target->rigidbody;
    yaw_ = TargetTransform().rotation().eulerAngles().y;
    cachedCameraRotation_ = camera_->transform().rotation();
    cachedCameraYaw_ = PositiveYaw(cachedCameraRotation_);
}

void MovementMotor::Request(float moveX, float moveZ, float speed, float turnSmoothTime, float yawOverride) {
    requestedMove_ = {moveX, 0.0f, moveZ};
    speed_ = speed;
    turnSmoothTime_ = turnSmoothTime;
    yawOverride_ = yawOverride;
    active_ = true;
    requestFrame_ = engine::Time::frameCount();
}

void MovementMotor::Stop() {
    active_ = false;
    requestedMove_ = engine::Vector3();
    currentMove_ = engine::Vector3();
    stillCount_ = 0;
    relay->SetSpeed(0.0f);
}

bool MovementMotor::Probe() const {
    const engine::Transform& body = TargetTransform();
    return engine::Physics::Raycast(body.position() + engine::Vector3(0.0f, kProbeHeight, 0.0f),
                                    body.forward(), kProbeLength, probeLayerMask,
                                    engine::QueryTriggerInteraction::Ignore);
}

engine::Transform& MovementMotor::TargetTransform() const {
    return target->transform();
}

void MovementMotor::FixedStep() {
    if (!active_) {
        return;
    }
    // A gap of one frame is allowed, because a physics step can run before the current frame's
    // request: a request of frame 10 still counts in frame 11 and ends in frame 12.
    if (engine::Time::frameCount() - requestFrame_ > 1) {
        Stop();
        return;
    }
    const float heading = HeadingSource();
    // lastYaw_ starts at the lowest float, so the first step fills the sine and cosine. It changes
    // only when they do, so small turns add up until they pass the threshold.
    if (std::fabs(heading - lastYaw_) > kTurnThreshold) {
        lastYaw_ = heading;
        sine_ = std::sin(heading * kDegreesToRadians);
        cosine_ = std::cos(heading * kDegreesToRadians);
    }
    // With a step of 0.02 s the move changes by at most 0.2, so going from rest to full stick
    // takes five steps.
    currentMove_ = engine::Vector3::MoveTowards(currentMove_, requestedMove_,
                                                kMoveEasing * engine::Time::fixedDeltaTime());
    // The threshold is compared with a squared length here, so the stick has to pass 0.1 before
    // the body turns.
    if (requestedMove_.sqrMagnitude() > kTurnThreshold) {
        Turn(heading);
    }
    CapSpeed();
    const engine::Vector3 position = rigidbody_->position();
    MoveBody(position);
    // Gets the position from before this step's move, so it measures what the previous step
    // achieved.
    CountStill(position);
}

float MovementMotor::HeadingSource() {
    // Zero is a valid heading; only negative values choose the camera.
    if (yawOverride_ >= 0.0f) {
        return yawOverride_;
    }
    const engine::Quaternion rotation = camera_->transform().rotation();
    if (engine::Quaternion::Dot(rotation, cachedCameraRotation_) > kSameRotationDot) {
        return cachedCameraYaw_;
    }
    cachedCameraRotation_ = rotation;
    cachedCameraYaw_ = PositiveYaw(rotation);
    return cachedCameraYaw_;
}

void MovementMotor::Turn(float heading) {
    // atan2(x, z) measures from forward: a stick held right gives 90 degrees, and a heading of 30
    // makes the target 120.
    const float targetYaw = std::atan2(requestedMove_.x, requestedMove_.z) * kRadiansToDegrees + heading;
    yaw_ = engine::Mathf::SmoothDampAngle(yaw_, targetYaw, turnVelocity_, turnSmoothTime_,
                                          engine::Mathf::Infinity, engine::Time::deltaTime());
    TargetTransform().SetRotation(engine::Quaternion::Euler(0.0f, yaw_, 0.0f));
}

void MovementMotor::CapSpeed() {
    float cap = kFullCap;
    // The obstacle is tested first, so its lower cap also holds for an exhausted player.
    if (Probe()) {
        cap = kBlockedCap;
    } else if (target->exhausted()) {
        cap = kExhaustedCap;
    }
    float length = currentMove_.magnitude();
    if (length > cap) {
        // Scaling keeps the direction: (0.6, 0.8) under a cap of 0.35 becomes (0.21, 0.28).
        currentMove_ = currentMove_ * (cap / length);
        length = cap;
    }
    relay->SetSpeed(length);
}

void MovementMotor::MoveBody(const engine::Vector3& from) {
    // Rotates the move about the vertical axis: at heading 90, with sine 1 and cosine 0, stick
    // forward (0, 1) becomes world +x.
    const engine::Vector3 world{cosine_ * currentMove_.x + sine_ * currentMove_.z, 0.0f,
                                cosine_ * currentMove_.z - sine_ * currentMove_.x};
    rigidbody_->MovePosition(from + world * (engine::Time::fixedDeltaTime() * speed_));
}

void MovementMotor::CountStill(const engine::Vector3& position) {
    stillCount_ = (position - lastPosition_).sqrMagnitude() < kStillDistanceSquared ? stillCount_ + 1 : 0;
    lastPosition_ = position;
    // Still steps have to be consecutive, as one larger movement resets the count. A later Request
    // sets the motor going again.
    if (stillCount_ >= kStallSteps) {
        Stop();
    }
}

void MovementMotor::Reflect(engine::TypeBuilder<MovementMotor>& type) {
    type.Field("target", &MovementMotor::target)
        .Field("relay", &MovementMotor::relay)
        .Field("probeLayerMask", &MovementMotor::probeLayerMask)
        .Method("Stop", &MovementMotor::Stop);
}
ENGINE_REFLECTION(MovementMotor);

}  // namespace brenloch
