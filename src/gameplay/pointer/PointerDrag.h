#pragma once

#include <optional>
#include <utility>

#include "platform/core/math/Plane.h"
#include "platform/core/math/Ray.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputActionEvent.h"
#include "platform/input/actions/InputActionProperty.h"

namespace engine {
class Component;
}

namespace brenloch {

class IDraggable;

// Lets the pointer pick an object that implements IDraggable and drag it on a plane that faces the main
// camera through the object: the press picks, every frame while pressed the object follows the pointer
// (keeping where it was grabbed), the release ends the drag.
class PointerDrag : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(PointerDrag);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The draggable under the pointer and the hit point, or none and zero.
    std::pair<IDraggable*, engine::Vector3> TryPick() const;
    // The point that far along the main camera's ray through the pointer (zero without a main camera).
    engine::Vector3 PointOnPointerRay(float distance) const;

    bool isDragging() const { return target_ != nullptr; }

    engine::InputActionProperty pressAction;
    engine::InputActionProperty pointerPositionAction;

private:
    void Begin();
    void End();
    std::optional<engine::Ray> PointerRay() const;
    // Where the pointer ray meets the drag plane.
    std::optional<engine::Vector3> PointerOnPlane() const;

    IDraggable* target_ = nullptr;
    // Keeps target_ from outliving its object.
    engine::Ref<engine::Component> targetComponent_;
    engine::Plane dragPlane_;
    engine::Vector3 grabOffset_;
    engine::InputActionEvent::Handle startedHandle_ = 0;
    engine::InputActionEvent::Handle canceledHandle_ = 0;
};

}  // namespace brenloch
