/*
 * Connects pickable objects with the scene's touch camera. Awake looks the camera up while the
 * shared reference is null, reports a missing collider or camera, and gives the camera a
 * PickDragController if it has none.
 */
#include "src/camera/touch/PickableItem.h"

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/colliders2d/Collider2D.h"
#include "src/camera/picking/PickDragController.h"
#include "src/camera/touch/TouchCameraController.h"

namespace brenloch {

void PickableItem::Reflect(engine::TypeBuilder<PickableItem>& type) {
    type.Field("snapOffset", &PickableItem::snapOffset);
}
ENGINE_REFLECTION(PickableItem);

namespace {

engine::Ref<TouchCameraController> sharedCameraRef;

}  // namespace

TouchCameraController* PickableItem::sharedCamera() {
    return sharedCameraRef.get();
}

void PickableItem::Awake() {
    // The reference is shared by the items, so once one of them has found the camera the others
    // skip the search.
    if (sharedCameraRef == nullptr)
        sharedCameraRef = engine::Object::FindObjectOfType<TouchCameraController>();
    cachedTransform();
    if (GetComponent<engine::Collider>() == nullptr && GetComponent<engine::Collider2D>() == nullptr)
        engine::Debug::LogError("PickableItem needs a collider (3D or 2D) to be picked.", this);
    if (sharedCameraRef == nullptr) {
        engine::Debug::LogError("PickableItem found no TouchCameraController in the scene.", this);
        return;
    }
    // Without this test, several items in one scene would each add a controller to the same
    // camera.
    if (sharedCameraRef->GetComponent<PickDragController>() == nullptr)
        sharedCameraRef->gameObject().AddComponent<PickDragController>();
}

}  // namespace brenloch
