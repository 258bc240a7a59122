/*
 * Keeps a control's look in step with its interaction state, and registers the colour and sprite
 * sets it uses for reflection. The state is not stored but worked out by currentSelectionState()
 * from the pointer flags, the event system's selection and IsInteractable(). Pointer handlers only
 * set flags; Update() notices that the state differs from shown_ and starts the change of look.
 * Setters that alter the look repaint directly, and OnDisable() drops the flags and the look. A
 * subclass that overrides these handlers has to call the base version, or this tracking stops.
 */
#include "platform/ui/controls/Selectable.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/Graphic.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/events/EventSystem.h"

namespace engine {

void ColorBlock::Reflect(TypeBuilder<ColorBlock>& type) {
    type.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}
ENGINE_REFLECTION(ColorBlock);

void SpriteState::Reflect(TypeBuilder<SpriteState>& type) {
    type.Field("highlightedSprite", &SpriteState::highlightedSprite)
        .Field("pressedSprite", &SpriteState::pressedSprite)
        .Field("selectedSprite", &SpriteState::selectedSprite)
        .Field("disabledSprite", &SpriteState::disabledSprite);
}
ENGINE_REFLECTION(SpriteState);

// Goes through the setters, so a property applied to an active control repaints it, while on an
// inactive one it is just stored until OnEnable() paints. Pointer flags and shown_ are passing
// state and stay out.
void Selectable::Reflect(TypeBuilder<Selectable>& type) {
    type.Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Property("targetGraphic", &Selectable::targetGraphic, &Selectable::SetTargetGraphic)
        .Property("transition", &Selectable::transition, &Selectable::SetTransition)
        .Property("colors", &Selectable::colors, &Selectable::SetColors)
        .Property("spriteState", &Selectable::spriteState, &Selectable::SetSpriteState);
}
ENGINE_REFLECTION(Selectable);
namespace {

bool IsLeft(const PointerEventData& eventData) {
    return eventData.button == PointerEventData::InputButton::Left;
}

}  // namespace

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ShowState(false);
}

// Repaints at once because Update() compares states only: with the state unchanged, a new graphic
// would stay unpainted. The same holds for new colours and sprites below.
void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
    targetGraphic_ = std::move(graphic);
    ShowState(true);
}

void Selectable::SetTransition(Transition transition) {
    // Removes both tint and sprite before the new transition paints; otherwise a tint would linger
    // under sprite swapping, or a swapped sprite under None.
    ClearState();
    transition_ = transition;
    ShowState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    ShowState(true);
}

void Selectable::SetSpriteState(const SpriteState& state) {
    spriteState_ = state;
    ShowState(true);
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic_.get());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable())
        return SelectionState::Disabled;
    // The pointer need not still be inside: a press dragged off the control keeps this state while
    // IsPressed() is already false.
    if (pointerDown_)
        return SelectionState::Pressed;
    const EventSystem* events = EventSystem::current();
    // Tested before hover, so a selected control does not change its look under the pointer,
    // although IsHighlighted() is then true.
    if (events != nullptr && events->currentSelectedGameObject() == &gameObject())
        return SelectionState::Selected;
    return pointerInside_ ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::ShowState(bool instant) {
    if (isActiveAndEnabled())
        ShowState(currentSelectionState(), instant);
}

void Selectable::ShowState(SelectionState state, bool instant) {
    // Recorded for every transition, None included, so that Update() sees the state as handled and
    // does not call again each frame.
    shown_ = state;
    switch (transition_) {
        case Transition::ColorTint: {
            // Indexed by SelectionState, so the order has to match the enum: Pressed is 2 and
            // picks pressedColor. The sprite table below follows the same rule.
            const Color* colors[] = {&colors_.normalColor, &colors_.highlightedColor, &colors_.pressedColor,
                                     &colors_.selectedColor, &colors_.disabledColor};
            Tint(*colors[static_cast<int>(state)] * colors_.colorMultiplier, instant);
            break;
        }
        case Transition::SpriteSwap: {
            // Normal has no sprite of its own. It passes an empty Ref, just as ClearState() does,
            // and so does a state whose sprite is unset.
            const Ref<Sprite>* sprites[] = {nullptr, &spriteState_.highlightedSprite,
                                            &spriteState_.pressedSprite, &spriteState_.selectedSprite,
                                            &spriteState_.disabledSprite};
            const Ref<Sprite>* sprite = sprites[static_cast<int>(state)];
            Swap(sprite != nullptr ? *sprite : Ref<Sprite>());
            break;
        }
        case Transition::None:
            break;
    }
}

void Selectable::Tint(const Color& color, bool instant) const {
    if (targetGraphic_)
        targetGraphic_->CrossFadeColor(color, instant ? 0.0f : colors_.fadeDuration, true, true);
}

void Selectable::Swap(const Ref<Sprite>& sprite) const {
    if (Image* target = image())
        target->SetOverrideSprite(sprite);
}

void Selectable::OnEnable() {
    ShowState(true);
}

// Polls because the selection and the canvas groups can change without a call to this control.
// ShowState() updates shown_, so each change starts one fade.
void Selectable::Update() {
    if (currentSelectionState() != shown_)
        ShowState(false);
}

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

// Releasing another button leaves a left press standing.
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
    // Without this reset, a control disabled under a held pointer would come back pressed and
    // hovered.
    pointerInside_ = false;
    pointerDown_ = false;
    ClearState();
}

void Selectable::ClearState() {
    // Bypasses the state colours and colorMultiplier, and runs whether or not the control is
    // active. shown_ keeps its old value, which is harmless since OnEnable() paints regardless.
    Tint(Color::white(), true);
    Swap(nullptr);
}

}  // namespace engine
