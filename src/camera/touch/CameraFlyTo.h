#pragma once

#include "platform/core/math/AnimationCurve.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/queries/RaycastHit.h"
#include "platform/physics/queries/RaycastHit2D.h"
#include "src/camera/touch/CachedBehaviour.h"

namespace brenloch {

class TouchCameraController;

// Glides the touch camera on its object until a chosen point lies under the screen centre, at a chosen
// rotation and zoom, over `duration` seconds of game time along `curve`. The target is kept inside the
// camera's bounds shrunk by the pan overshoot. A drag or pinch during a flight ends it at the target.
class CameraFlyTo : public CachedBehaviour {
public:
    ENGINE_REFLECTED(CameraFlyTo);

    float duration = 0.5f;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    TouchCameraController* controller() const { return controller_.get(); }
    void SetController(TouchCameraController* controller) { controller_ = controller; }
    bool isAnimating() const { return animating_; }

    void FlyTo(const engine::Vector3& point, const engine::Quaternion& rotation, float zoom);
    // At the camera's current rotation and zoom.
    void FlyToPosition(const engine::Vector3& point);
    void FlyToTransform(engine::Transform* target);
    void FlyToHit(const engine::RaycastHit& hit);
    void FlyToHit2D(const engine::RaycastHit2D& hit);
    void FlyToComponent(engine::Ref<engine::Transform> target);
    void SetPose(const engine::Vector3& position, const engine::Quaternion& rotation, float zoom);
    // Degrees between the rotation's forward direction and that direction laid onto the reference plane.
    float ViewElevation(const engine::Quaternion& rotation) const;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<TouchCameraController> controller_;
    engine::Vector3 startPosition_;
    engine::Vector3 targetPosition_;
    engine::Quaternion startRotation_;
    engine::Quaternion targetRotation_;
    float startZoom_ = 0.0f;
    float targetZoom_ = 0.0f;
    float startTime_ = 0.0f;
    bool animating_ = false;
};

}  // namespace brenloch
