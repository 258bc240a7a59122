/*
 * Press and release events call Begin and End, while Update moves the target in between. Begin
 * picks a draggable, lays a plane through it and stores the grab offset; Update and End then turn
 * the pointer into a point on that plane and add the offset. The target is held twice, as a bare
 * interface pointer for the calls and as a component reference that tells whether the object still
 * exists.
 */
#include "src/gameplay/pointer/PointerDrag.h"

#include "platform/core/object/Component.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionPropertyField.h"
#include "platform/physics/Physics.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/queries/RaycastHit.h"
#include "platform/render/camera/Camera.h"
#include "src/gameplay/pointer/IDraggable.h"

namespace brenloch {

void PointerDrag::OnEnable() {
    if (engine::InputAction* position = pointerPositionAction.action())
        position->Enable();
    engine::InputAction* press = pressAction.action();
    if (press == nullptr)
        return;
    press->Enable();
    // The callbacks hold a reference instead of a bare pointer, so one that fires after this
    // component is destroyed finds null and does nothing.
    const engine::Ref<PointerDrag> self(this);
    startedHandle_ = press->started().Add(*this, [self](const auto&) {
        if (self != nullptr)
            self->Begin();
    });
    canceledHandle_ = press->canceled().Add(*this, [self](const auto&) {
        if (self != nullptr)
            self->End();
    });
}

void PointerDrag::OnDisable() {
    if (engine::InputAction* press = pressAction.action()) {
        // The handles stored by OnEnable are what identify the two callbacks here; without the
        // removal, each new activation would add another pair.
        press->started().Remove(startedHandle_);
        press->canceled().Remove(canceledHandle_);
        press->Disable();
    }
    if (engine::InputAction* position = pointerPositionAction.action())
        position->Disable();
}

void PointerDrag::Update() {
    const engine::InputAction* press = pressAction.action();
    // The component reference is tested before target_ is used, since the bare pointer cannot tell
    // that its object was destroyed.
    if (press == nullptr || !press->IsPressed() || !isDragging() || targetComponent_ == nullptr)
        return;
    if (const auto point = PointerOnPlane())
        target_->DragTo(*point + grabOffset_);
}

std::pair<IDraggable*, engine::Vector3> PointerDrag::TryPick() const {
    const auto ray = PointerRay();
    engine::RaycastHit hit;
    if (!ray || !engine::Physics::Raycast(*ray, hit) || hit.collider == nullptr)
        return {nullptr, engine::Vector3::zero()};
    // Only the object that holds the hit collider is searched, not its parents, and its first
    // component that is an IDraggable wins.
    for (const auto& component : hit.collider->gameObject().GetComponents<engine::Component>()) {
        if (auto* draggable = dynamic_cast<IDraggable*>(component.get()))
            return {draggable, hit.point};
    }
    return {nullptr, engine::Vector3::zero()};
}

engine::Vector3 PointerDrag::PointOnPointerRay(float distance) const {
    const auto ray = PointerRay();
    return ray ? ray->GetPoint(distance) : engine::Vector3::zero();
}

void PointerDrag::Begin() {
    const auto [draggable, hitPoint] = TryPick();
    if (draggable == nullptr)
        return;
    target_ = draggable;
    // The cast crosses from the interface to the component base. It cannot fail, because TryPick
    // found the draggable among the object's components.
    targetComponent_ = engine::Ref<engine::Component>(*dynamic_cast<engine::Component*>(draggable));
    const engine::Vector3 targetPosition = targetComponent_->transform().position();
    // The camera exists here, as TryPick needs it to hit anything. Facing the camera, the plane
    // keeps the object at the same depth while it is dragged.
    dragPlane_ = engine::Plane(-engine::Camera::main()->transform().forward(), targetPosition);
    const auto point = PointerOnPlane();
    if (!point)
        return;
    // Measured on the plane, not from the surface point that was hit. An object at x = 3 grabbed
    // at x = 2.5 gets an offset of 0.5, so a pointer at x = 4 puts it at 4.5.
    grabOffset_ = targetPosition - *point;
    target_->BeginDrag(*point);
}

// The target is let go in every case, but EndDrag is called only if the object still exists and
// the pointer ray meets the plane.
void PointerDrag::End() {
    if (isDragging() && targetComponent_ != nullptr) {
        if (const auto point = PointerOnPlane())
            target_->EndDrag(*point + grabOffset_);
    }
    target_ = nullptr;
    targetComponent_ = {};
}

std::optional<engine::Ray> PointerDrag::PointerRay() const {
    const auto camera = engine::Camera::main();
    const engine::InputAction* position = pointerPositionAction.action();
    if (camera == nullptr || position == nullptr)
        return std::nullopt;
    const engine::Vector2 screen = position->ReadValue<engine::Vector2>();
    return camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
}

std::optional<engine::Vector3> PointerDrag::PointerOnPlane() const {
    const auto ray = PointerRay();
    float enter = 0.0f;
    if (!ray || !dragPlane_.Raycast(*ray, enter))
        return std::nullopt;
    return ray->GetPoint(enter);
}

void PointerDrag::Reflect(engine::TypeBuilder<PointerDrag>& type) {
    type.Field("pressAction", &PointerDrag::pressAction)
        .Field("pointerPositionAction", &PointerDrag::pointerPositionAction);
}
ENGINE_REFLECTION(PointerDrag);

}  // namespace brenloch
