#include "platform/ui/controls/Selectable.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/Graphic.h"
#include "platform/ui/events/EventSystem.h"

namespace engine {

void Selectable::Reflect(TypeBuilder<Selectable>& type) {
    type.Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Property("targetGraphic", &Selectable::targetGraphic, &Selectable::SetTargetGraphic);
}
ENGINE_REFLECTION(Selectable);
namespace {

bool IsLeft(const PointerEventData& eventData) {
    return eventData.button == PointerEventData::InputButton::Left;
}

}  // namespace

void Selectable::Select() {
    if (EventSystem* events = EventSystem::current())
        events->SetSelectedGameObject(&gameObject());
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::GroupsAllow(transform(), &CanvasGroup::interactable, false);
}

bool Selectable::IsPressed() const {
    return isActiveAndEnabled() && IsInteractable() && pointerInside_ && pointerDown_;
}

bool Selectable::IsHighlighted() const {
    return isActiveAndEnabled() && IsInteractable() && pointerInside_ && !pointerDown_;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (IsLeft(eventData))
        pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (IsLeft(eventData))
        pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}

void Selectable::OnDisable() {
    pointerInside_ = false;
    pointerDown_ = false;
}

}  // namespace engine
