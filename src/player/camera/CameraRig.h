#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Camera;
class OrbitAxes;
class Transform;
class VirtualCamera;
}  // namespace engine

namespace brenloch {

class CameraLookInput;

// The third-person camera rig. Every frame it moves a pivot towards the follow target, turns a yaw and a
// pitch from the look input, and, while the player walks without looking around, swings the yaw back
// towards the player's facing; it writes the angles into its own transform and into the orbit axes of a
// virtual camera, which does the framing. While the time scale is 0 or less it does nothing. The look
// input, the follow target and the pivot are required; the camera, the virtual camera and its orbit axes
// are optional (the last two are looked for at setup when empty).
class CameraRig : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(CameraRig);

    void Awake() override { Setup(); }
    void Start() override { SnapToAngles(); }
    // After the player and other updates moved, so the pivot reaches where the target is this frame.
    void LateUpdate() override { UpdateRig(); }

    // Puts the pivot on the target, takes the angles from the rig's rotation and finds the virtual
    // camera and its orbit axes.
    void Setup();
    // Applies the angles at once and makes the virtual camera cut to them instead of damping.
    void SnapToAngles();
    void UpdateRig();
    // Eases the yaw towards a point recentreDeadAngle short of the player's facing once the player has
    // moved for moveDelay and the look input has been idle for lookIdleDelay; the pitch returns to its
    // rest value meanwhile when pitchReturn is on.
    void AutoRecentre(bool lookActive, float deltaTime);
    void ApplyRotation();
    // Writes the field of view into the camera and the virtual camera, each when it exists.
    void SetFieldOfView(float degrees);

    // Degrees; the yaw is not wrapped.
    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }

    engine::Ref<CameraLookInput> lookInput;
    engine::Ref<engine::Transform> followTarget;
    engine::Ref<engine::Transform> pivot;
    // Per second: each frame the pivot covers clamp01(followSpeed x frame time) of the remaining distance.
    float followSpeed = 0.0f;
    // Degrees per second at turn axis 1.
    float turnSpeed = 0.0f;
    // Degrees per unit of look delta.
    float lookSensitivity = 0.17f;
    float minimumPitch = 0.0f;
    float maximumPitch = 0.0f;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::VirtualCamera> virtualCamera;
    engine::Ref<engine::OrbitAxes> orbitAxes;
    bool autoRecentre = true;
    float lookIdleDelay = 0.35f;
    float moveDelay = 0.25f;
    float recentreSmoothTime = 2.2f;
    float recentreMaxSpeed = 45.0f;
    float recentreDeadAngle = 20.0f;
    float recentreMaxAngle = 125.0f;
    bool pitchReturn = true;
    float pitchReturnSmoothTime = 1.0f;
    float pitchReturnMaxSpeed = 40.0f;

    // A move stick deflection above 0.2 counts as walking.
    static constexpr float kMovingSquaredLength = 0.04f;
    static constexpr float kLookActiveThreshold = 0.001f;

private:
    // Whether the player exists, has an input reader and pushes its move stick past the threshold.
    static bool IsPlayerMoving();
    void FindVirtualCamera();
    void ResetFilters();
    void RecentreYaw(float deltaTime);

    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
    float restPitch_ = 0.0f;
    float lookIdleTime_ = 0.0f;
    float moveTime_ = 0.0f;
    float yawVelocity_ = 0.0f;
    float pitchVelocity_ = 0.0f;
};

}  // namespace brenloch
