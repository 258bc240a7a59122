#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerEnterHandler.h"
#include "platform/ui/events/IPointerExitHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"

namespace engine {

class Graphic;

// Base of the UI controls: it can be switched off (interactable), also by canvas groups above it, and it
// follows the pointer's hover and press. As a pointer-down handler it takes presses on its children.
class Selectable : public MonoBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    ENGINE_REFLECTED(Selectable);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable, and no canvas group above forbids interaction.
    bool IsInteractable() const;
    const Ref<Graphic>& targetGraphic() const { return targetGraphic_; }
    void SetTargetGraphic(Ref<Graphic> graphic) { targetGraphic_ = std::move(graphic); }

    // Makes this the event system's selected object.
    void Select();

    // Hovered and held down by the left button while interactable.
    bool IsPressed() const;
    bool IsHighlighted() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void OnDisable() override;

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace engine
