/*
 * Moves the camera from its present pose to a computed end pose, at once or over several frames.
 * FlyTo records both poses, Update blends between them until the duration has run out, and SetPose
 * then puts the exact end pose in place. The other fly methods reduce their argument to a point
 * and pass it on to FlyTo. Zoom, ground measurement and bounds come from the controller taken in
 * Awake, and without it FlyTo does nothing.
 */
#include "src/camera/touch/CameraFlyTo.h"

#include "platform/core/app/Debug.h"
#include "platform/core/app/Screen.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/reflect/AnimationCurveCodec.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"
#include "src/camera/touch/TouchCameraController.h"

namespace brenloch {

using engine::Mathf;
using engine::Quaternion;
using engine::Time;
using engine::Vector3;

void CameraFlyTo::Reflect(engine::TypeBuilder<CameraFlyTo>& type) {
    type.Needs("Camera")
        .Needs("TouchGestureReader")
        .Needs("TouchCameraController")
        .Field("duration", &CameraFlyTo::duration)
        .Field("curve", &CameraFlyTo::curve)
        .Method("FlyToPosition", &CameraFlyTo::FlyToPosition)
        .Method("FlyToHit", &CameraFlyTo::FlyToHit)
        .Method("FlyToHit2D", &CameraFlyTo::FlyToHit2D)
        .Method("FlyToComponent", &CameraFlyTo::FlyToComponent);
}
ENGINE_REFLECTION(CameraFlyTo);

void CameraFlyTo::Awake() {
    controller_ = GetComponent<TouchCameraController>();
    if (controller_ == nullptr)
        engine::Debug::LogError("CameraFlyTo needs a TouchCameraController on its object.", this);
}

void CameraFlyTo::FlyTo(const Vector3& point, const Quaternion& rotation, float zoom) {
    if (controller_ == nullptr || controller_->camera() == nullptr)
        return;
    TouchCameraController& controller = *controller_;
    engine::Transform& camera = cachedTransform();
    startTime_ = Time::time();
    startPosition_ = camera.position();
    startRotation_ = camera.rotation();
    startZoom_ = controller.zoom();
    targetRotation_ = rotation;
    targetZoom_ = zoom;
    // Where the point must go depends on the pose at the end: try it on, measure, take it off.
    camera.SetRotation(rotation);
    controller.SetZoom(zoom);
    // SetZoom has also recomputed the bounds for the trial pose, so the clamp below works with
    // limits measured at the end rotation and zoom.
    const Vector3 centre = controller.ScreenCentreGround();
    // Shifting the camera by the gap brings the point to the screen centre: with the centre at x 2
    // and the point at x 5, the camera goes 3 along x, unless the bounds stop it.
    targetPosition_ = controller.ClampToBounds(startPosition_ + (point - centre), true);
    camera.SetPosition(startPosition_);
    camera.SetRotation(startRotation_);
    // Comes after position and rotation because the zoom may be a distance along the view; it also
    // brings the bounds back to the present pose.
    controller.SetZoom(startZoom_);
    if (Mathf::Approximately(duration, 0.0f)) {
        SetPose(targetPosition_, targetRotation_, targetZoom_);
        animating_ = false;
        return;
    }
    animating_ = true;
}

void CameraFlyTo::FlyToPosition(const Vector3& point) {
    // FlyTo makes the same check, but the zoom is read from the controller before FlyTo is
    // entered.
    if (controller_ == nullptr)
        return;
    FlyTo(point, cachedTransform().rotation(), controller_->zoom());
}

void CameraFlyTo::FlyToTransform(engine::Transform* target) {
    if (target != nullptr)
        FlyToPosition(target->position());
}

void CameraFlyTo::FlyToHit(const engine::RaycastHit& hit) {
    FlyToTransform(hit.transform.get());
}

void CameraFlyTo::FlyToHit2D(const engine::RaycastHit2D& hit) {
    FlyToTransform(hit.transform.get());
}

void CameraFlyTo::FlyToComponent(engine::Ref<engine::Transform> target) {
    FlyToTransform(target.get());
}

void CameraFlyTo::SetPose(const Vector3& position, const Quaternion& rotation, float zoom) {
    engine::Transform& camera = cachedTransform();
    camera.SetPosition(position);
    camera.SetRotation(rotation);
    // In the translation style the zoom moves the camera along its view from the ground it is
    // centred on, so position and rotation must already be set.
    if (controller_ != nullptr)
        controller_->SetZoom(zoom);
}

float CameraFlyTo::ViewElevation(const Quaternion& rotation) const {
    const Vector3 forward = rotation * Vector3::forward();
    const Vector3 normal = controller_ != nullptr ? controller_->planeNormal() : Vector3::up();
    return Vector3::Angle(forward, Vector3::ProjectOnPlane(forward, normal));
}

void CameraFlyTo::Update() {
    // Backdating the start makes the time test below fail in this same frame, so the end pose is
    // set at once: with a duration of 0.5 at time 10, the start becomes 9.5 and 10 < 10 is false.
    if (controller_ != nullptr && (controller_->isDragging() || controller_->isPinching()))
        startTime_ = Time::time() - duration;
    if (!animating_)
        return;
    const float now = Time::time();
    if (now < startTime_ + duration) {
        const float progress = curve.Evaluate((now - startTime_) / duration);
        cachedTransform().SetPosition(Vector3::Lerp(startPosition_, targetPosition_, progress));
        cachedTransform().SetRotation(Quaternion::Lerp(startRotation_, targetRotation_, progress));
        if (controller_ != nullptr)
            controller_->SetZoom(Mathf::Lerp(startZoom_, targetZoom_, progress));
        return;
    }
    SetPose(targetPosition_, targetRotation_, targetZoom_);
    animating_ = false;
}

}  // namespace brenloch
