/*
 * Copies the extent of a collider into the touch camera controller on the same object once at
 * start, leaving the controller untouched if either is absent.
 */
#include "src/camera/touch/CameraAreaFromCollider.h"

#include "platform/core/app/Debug.h"
#include "platform/core/math/Bounds.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"
#include "src/camera/touch/TouchCameraController.h"

namespace brenloch {

void CameraAreaFromCollider::Reflect(engine::TypeBuilder<CameraAreaFromCollider>& type) {
    type.Field("areaCollider", &CameraAreaFromCollider::areaCollider);
}
ENGINE_REFLECTION(CameraAreaFromCollider);

void CameraAreaFromCollider::Start() {
    if (areaCollider == nullptr) {
        engine::Debug::LogError("CameraAreaFromCollider has no collider to take the area from.", this);
        return;
    }
    auto controller = GetComponent<TouchCameraController>();
    if (controller == nullptr) {
        engine::Debug::LogError("CameraAreaFromCollider needs a TouchCameraController on its object.", this);
        return;
    }
    // The bounds are an axis-aligned box, so a rotated collider yields the larger box around it.
    const engine::Bounds bounds = areaCollider->bounds();
    const engine::Vector3 low = bounds.min();
    const engine::Vector3 high = bounds.max();
    controller->areaMin = controller->To2D(low);
    controller->areaMax = controller->To2D(high);
    // Must follow both assignments, so that the controller works from the complete new area.
    controller->ComputeBounds();
}

}  // namespace brenloch
