/*
 * Each drag position, the last included, goes through MoveTo, while the start of a drag needs no
 * work because the positions given already hold the grab offset.
 */
#include "src/gameplay/pointer/DraggableObject.h"

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"

namespace brenloch {

void DraggableObject::Reflect(engine::TypeBuilder<DraggableObject>&) {}
ENGINE_REFLECTION(DraggableObject);

void DraggableObject::BeginDrag(const engine::Vector3&) {}

void DraggableObject::DragTo(const engine::Vector3& position) {
    MoveTo(position);
}

void DraggableObject::EndDrag(const engine::Vector3& position) {
    MoveTo(position);
}

void DraggableObject::MoveTo(const engine::Vector3& position) {
    transform().SetPosition(position);
    // The body is optional; without one, moving the transform is enough.
    if (const engine::Ref<engine::Rigidbody> body = GetComponent<engine::Rigidbody>()) {
        body->SetPosition(position);
        body->SetLinearVelocity(engine::Vector3::zero());
    }
}

}  // namespace brenloch
