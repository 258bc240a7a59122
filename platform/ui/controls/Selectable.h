#pragma once

#include <span>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/EnumName.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/controls/ColorBlock.h"
#include "platform/ui/controls/SpriteState.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerEnterHandler.h"
#include "platform/ui/events/IPointerExitHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"

namespace engine {

class Graphic;
class Image;

// How a control shows its state on its target graphic.
enum class SelectableTransition { None, ColorTint, SpriteSwap };
inline constexpr EnumName<SelectableTransition> kSelectableTransitionNames[] = {
    {SelectableTransition::None, "None"},
    {SelectableTransition::ColorTint, "ColorTint"},
    {SelectableTransition::SpriteSwap, "SpriteSwap"}};
constexpr std::span<const EnumName<SelectableTransition>> EnumNames(SelectableTransition) {
    return kSelectableTransitionNames;
}

// Base of the UI controls: it can be switched off (interactable), also by canvas groups above it, and it
// follows the pointer's hover and press. As a pointer-down handler it takes presses on its children.
// Its state (disabled, else pressed while the left button is held on it, else selected while it is the
// event system's selected object, else highlighted under the pointer, else normal) shows on its target
// graphic: by colour tint, the graphic fading to the state's colour on unscaled time (so a paused game
// still shows it), or by sprite swap, the target image showing the state's sprite.
class Selectable : public MonoBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    ENGINE_REFLECTED(Selectable);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, and no canvas group above forbids interaction.
    bool IsInteractable() const;
    const Ref<Graphic>& targetGraphic() const { return targetGraphic_; }
    void SetTargetGraphic(Ref<Graphic> graphic);

    using Transition = SelectableTransition;
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Transition transition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(const SpriteState& state);
    // The target graphic when it is an image; nullptr otherwise.
    Image* image() const;

    SelectionState currentSelectionState() const;

    // Makes this the event system's selected object.
    void Select();

    // Hovered and held down by the left button while interactable.
    bool IsPressed() const;
    bool IsHighlighted() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    // Shows the present state at once (instant) or by the colours' fade.
    void ShowState(bool instant);
    void ShowState(SelectionState state, bool instant);
    // Leaves the target graphic as it looks without this control.
    void ClearState();
    void Tint(const Color& color, bool instant) const;
    void Swap(const Ref<Sprite>& sprite) const;

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    SelectionState shown_ = SelectionState::Normal;
};

}  // namespace engine
