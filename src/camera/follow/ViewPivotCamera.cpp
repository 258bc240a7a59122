/*
 * Turns a pivot from look input, pins it to a target and tweens the camera object it carries.
 * Update feeds ApplyLook and LateUpdate does the pinning, while camera moves run as tweens beside
 * both. Start has to run before ReturnCamera, as it records the local pose to go back to. The
 * pivot's angles are kept in yaw_ and pitch_ rather than read back from the transform.
 */
#include "src/camera/follow/ViewPivotCamera.h"

#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/TransformTweens.h"
#include "src/camera/follow/LookActionPair.h"

namespace brenloch {

using engine::TransformTweens;

void ViewPivotCamera::Start() {
    look_ = GetComponent<LookActionPair>();
    startLocalPosition_ = CameraTransform().localPosition();
    startLocalRotation_ = CameraTransform().localRotation();
}

void ViewPivotCamera::Update() {
    if (look_ != nullptr) {
        ApplyLook();
    }
}

void ViewPivotCamera::LateUpdate() {
    SnapToFollowTarget();
}

void ViewPivotCamera::MoveCameraTo(const engine::Vector3& position, const engine::Quaternion& rotation) {
    // The goal is a fixed world pose, so it doesn't shift along if the pivot moves or turns during
    // the tween. MoveCameraToLocal aims at a pose relative to the parent instead.
    TransformTweens::Move(CameraTransform(), position, kMoveDuration);
    TransformTweens::RotateQuaternion(CameraTransform(), rotation, kMoveDuration);
}

void ViewPivotCamera::MoveCameraToLocal(const engine::Vector3& localPosition,
                                        const engine::Quaternion& localRotation) {
    TransformTweens::LocalMove(CameraTransform(), localPosition, kMoveDuration);
    TransformTweens::LocalRotateQuaternion(CameraTransform(), localRotation, kMoveDuration);
}

void ViewPivotCamera::MoveCameraToTransform(engine::Ref<engine::Transform> pose) {
    // The pose is read once, so a transform that moves during the tween is not chased. It must not
    // be null.
    MoveCameraTo(pose->position(), pose->rotation());
}

void ViewPivotCamera::ReturnCamera() {
    MoveCameraToLocal(startLocalPosition_, startLocalRotation_);
}

void ViewPivotCamera::SnapToFollowTarget() {
    transform().SetPosition(followTarget->position());
}

void ViewPivotCamera::ApplyLook() {
    // ApplyLook is reflected and can be called from outside Update, so it makes its own check.
    if (look_ == nullptr) {
        return;
    }
    const float deltaTime = engine::Time::deltaTime();
    yaw_ += deltaTime * yawSpeed * look_->ReadHorizontal();
    // A pitch speed of 100, a vertical value of 0.5 and a frame of 0.02 s lower the pitch by 1
    // degree. Both limits default to 0, which holds the pitch at 0 until they are set.
    pitch_ = engine::Mathf::Clamp(pitch_ - deltaTime * pitchSpeed * look_->ReadVertical(), minimumPitch,
                                  maximumPitch);
    // The whole world rotation is written anew with no roll, so a turn given to the pivot by other
    // code is lost at the next look step.
    transform().SetEulerAngles({pitch_, yaw_, 0.0f});
}

engine::Transform& ViewPivotCamera::CameraTransform() const {
    return cameraObject->transform();
}

void ViewPivotCamera::Reflect(engine::TypeBuilder<ViewPivotCamera>& type) {
    type.Field("followTarget", &ViewPivotCamera::followTarget)
        .Field("cameraObject", &ViewPivotCamera::cameraObject)
        .Field("yawSpeed", &ViewPivotCamera::yawSpeed)
        .Field("pitchSpeed", &ViewPivotCamera::pitchSpeed)
        .Field("minimumPitch", &ViewPivotCamera::minimumPitch)
        .Field("maximumPitch", &ViewPivotCamera::maximumPitch)
        .Method("MoveCameraToTransform", &ViewPivotCamera::MoveCameraToTransform)
        .Method("ReturnCamera", &ViewPivotCamera::ReturnCamera)
        .Method("SnapToFollowTarget", &ViewPivotCamera::SnapToFollowTarget)
        .Method("ApplyLook", &ViewPivotCamera::ApplyLook);
}
ENGINE_REFLECTION(ViewPivotCamera);

}  // namespace brenloch
