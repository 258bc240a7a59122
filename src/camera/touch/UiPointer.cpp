/*
 * Asks the current event system which UI object lies under the mouse pointer, first with a cheap
 * yes or no and then with a full raycast.
 */
#include "src/camera/touch/UiPointer.h"

#include <vector>

#include "platform/input/legacy/Input.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/RaycastResult.h"

namespace brenloch {

engine::GameObject* UiPointer::GetObjectUnderPointer() {
    engine::EventSystem* eventSystem = engine::EventSystem::current();
    if (eventSystem == nullptr ||
        !eventSystem->IsPointerOverGameObject(engine::PointerEventData::kMousePointerId))
        return nullptr;
    engine::PointerEventData pointer;
    pointer.pointerId = engine::PointerEventData::kMousePointerId;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    pointer.position = {mouse.x, mouse.y};
    std::vector<engine::RaycastResult> results;
    eventSystem->RaycastAll(pointer, results);
    // Results are taken in the order RaycastAll leaves them; entries whose object is gone are
    // passed over, so nullptr is still possible here.
    for (const engine::RaycastResult& result : results) {
        if (result.gameObject != nullptr)
            return result.gameObject.get();
    }
    return nullptr;
}

}  // namespace brenloch
