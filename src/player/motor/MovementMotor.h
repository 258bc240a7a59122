#pragma once

#include <limits>

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/layers/LayerMask.h"

namespace engine {
class Camera;
class Rigidbody;
class Transform;
}  // namespace engine

namespace brenloch {

class AnimatorRelay;
class PlayerBody;

// Walks the player's rigid body along the ground relative to the camera while a state keeps requesting
// it (a request of this or the previous frame): eases toward the requested stick, turns the body toward
// the direction of travel, slows near obstacles and while exhausted, and reports the speed to the
// animator relay. It stops by itself when the requests cease or the body stalls.
class MovementMotor : public engine::MonoBehaviour {
public:
    static constexpr float kProbeHeight = 1.0f;
    static constexpr float kProbeLength = 1.0f;
    static constexpr float kBlockedCap = 0.1f;
    static constexpr float kExhaustedCap = 0.35f;
    static constexpr float kFullCap = 1.0f;
    // Units of stick per second by which the current move follows the request.
    static constexpr float kMoveEasing = 10.0f;
    static constexpr float kTurnThreshold = 0.01f;
    // Squared distance per step under which the body counts as standing still (1 cm).
    static constexpr float kStillDistanceSquared = 0.0001f;
    static constexpr int kStallSteps = 3;
    static constexpr float kFollowCamera = -1.0f;

    ENGINE_REFLECTED(MovementMotor);

    void Start() override;
    void FixedUpdate() override { FixedStep(); }

    // Asks for one more frame of movement with the stick's axes, the full-stick speed in metres per second,
    // the turn smoothing time and a heading in degrees (negative: the camera's).
    void Request(float moveX, float moveZ, float speed, float turnSmoothTime, float yawOverride);
    void Stop();
    // Whether an obstacle stands within kProbeLength ahead of the target at kProbeHeight.
    bool Probe() const;
    engine::Transform& TargetTransform() const;
    void FixedStep();

    bool isActive() const { return active_; }
    const engine::Vector3& currentMove() const { return currentMove_; }
    float yaw() const { return yaw_; }

    engine::Ref<PlayerBody> target;
    engine::Ref<AnimatorRelay> relay;
    engine::LayerMask probeLayerMask = ~0;

private:
    float HeadingSource();
    void Turn(float heading);
    void CapSpeed();
    void MoveBody(const engine::Vector3& from);
    void CountStill(const engine::Vector3& position);

    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::Rigidbody> rigidbody_;
    float turnVelocity_ = 0.0f;
    engine::Vector3 currentMove_;
    engine::Vector3 requestedMove_;
    float speed_ = 0.0f;
    float turnSmoothTime_ = 0.0f;
    float yawOverride_ = kFollowCamera;
    bool active_ = false;
    float yaw_ = 0.0f;
    float lastYaw_ = std::numeric_limits<float>::lowest();
    float sine_ = 0.0f;
    float cosine_ = 1.0f;
    engine::Quaternion cachedCameraRotation_ = engine::Quaternion::identity();
    float cachedCameraYaw_ = 0.0f;
    engine::Vector3 lastPosition_;
    int stillCount_ = 0;
    int requestFrame_ = -10;
};

}  // namespace brenloch
