/*
 * Moves a touch camera's area to where an offset object stands, in one step at Start. Later moves
 * of that object have no effect.
 */
#include "src/camera/picking/CameraAreaOffset.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/camera/touch/TouchCameraController.h"

namespace brenloch {

void CameraAreaOffset::Reflect(engine::TypeBuilder<CameraAreaOffset>& type) {
    type.Field("offsetTransform", &CameraAreaOffset::offsetTransform)
        .Field("cameraController", &CameraAreaOffset::cameraController);
}
ENGINE_REFLECTION(CameraAreaOffset);

void CameraAreaOffset::Start() {
    if (cameraController == nullptr) {
        engine::Debug::LogError("CameraAreaOffset has no TouchCameraController to shift.", this);
        return;
    }
    const engine::Vector3 offset = (offsetTransform != nullptr ? *offsetTransform : transform()).position();
    TouchCameraController& controller = *cameraController;
    // Both corners shift alike, so the area keeps its size: x from -5 to 5 with an offset of 20
    // becomes 15 to 25.
    controller.areaMin = controller.areaMin + engine::Vector2(offset.x, offset.y);
    controller.areaMax = controller.areaMax + engine::Vector2(offset.x, offset.y);
    // A z of 2 gives a ground height of 3, and a z of -5 gives -2.
    controller.SetGroundHeight(offset.z >= 0.0f ? offset.z * 1.5f : offset.z * 0.4f);
}

}  // namespace brenloch
