#pragma once

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace brenloch {

class LookActionPair;

// A pivot that sits on a follow target and turns by yaw and pitch from the LookActionPair on its own
// object, carrying a camera object that can glide to other poses and back. Each frame its Update turns
// it (when it has a LookActionPair) and its LateUpdate puts it on the follow target, after the target
// moved. The follow target and the camera object are required. Every move starts a move tween and a
// rotation tween of 0.2 s on the camera object, running side by side; nothing running is killed first,
// so a move made while another runs adds two tweens to those.
class ViewPivotCamera : public engine::MonoBehaviour {
public:
    static constexpr float kMoveDuration = 0.2f;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void MoveCameraTo(const engine::Vector3& position, const engine::Quaternion& rotation);
    void MoveCameraToLocal(const engine::Vector3& localPosition, const engine::Quaternion& localRotation);
    // To the transform's position and rotation as they are now.
    void MoveCameraToTransform(engine::Ref<engine::Transform> pose);
    // Back to the camera object's local pose of Start, whatever moves came since.
    void ReturnCamera();
    void SnapToFollowTarget();
    // One look step: yaw by the horizontal value, pitch against the vertical one within the limits.
    void ApplyLook();

    ENGINE_REFLECTED(ViewPivotCamera);

    engine::Ref<engine::Transform> followTarget;
    engine::Ref<engine::Component> cameraObject;
    float yawSpeed = 0.0f;
    float pitchSpeed = 0.0f;
    float minimumPitch = 0.0f;
    float maximumPitch = 0.0f;

private:
    engine::Transform& CameraTransform() const;

    engine::Ref<LookActionPair> look_;
    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
    engine::Vector3 startLocalPosition_;
    engine::Quaternion startLocalRotation_;
};

}  // namespace brenloch
