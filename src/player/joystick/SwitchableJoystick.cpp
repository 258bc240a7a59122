/*
 * Chooses between three background behaviours around the base joystick's input code by testing the
 * mode in each event. Start saves the background's place and applies the mode; presses, releases
 * and drags then place, hide or move the background before the base class handles the input.
 */
#include "src/player/joystick/SwitchableJoystick.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/RectTransform.h"

namespace brenloch {

void SwitchableJoystick::Start() {
    Joystick::Start();
    // Read before a press can move the background, since the fixed mode restores this value.
    fixedPosition_ = background->anchoredPosition();
    SetMode(mode);
}

void SwitchableJoystick::SetMode(JoystickMode newMode) {
    mode = newMode;
    if (mode == JoystickMode::Fixed) {
        background->SetAnchoredPosition(fixedPosition_);
        SetBackgroundShown(true);
    } else {
        SetBackgroundShown(false);
    }
}

void SwitchableJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    // The background has to be in place before the base class measures the pointer from its
    // centre.
    if (mode != JoystickMode::Fixed)
        ShowBackgroundAt(eventData.position);
    Joystick::OnPointerDown(eventData);
}

void SwitchableJoystick::OnPointerUp(engine::PointerEventData& eventData) {
    if (mode != JoystickMode::Fixed)
        SetBackgroundShown(false);
    Joystick::OnPointerUp(eventData);
}

void SwitchableJoystick::HandleInput(float magnitude, const engine::Vector2& normalised,
                                     const engine::Vector2& radius) {
    // The length and direction were measured before this move, so following does not change the
    // current event's input.
    if (mode == JoystickMode::Dynamic)
        FollowFinger(magnitude, normalised, radius);
    Joystick::HandleInput(magnitude, normalised, radius);
}

void SwitchableJoystick::Reflect(engine::TypeBuilder<SwitchableJoystick>& type) {
    type.Inherits<Joystick>()
        .Property("moveThreshold", &Joystick::moveThreshold, &Joystick::SetMoveThreshold)
        .Field("mode", &SwitchableJoystick::mode);
}
ENGINE_REFLECTION(SwitchableJoystick);

}  // namespace brenloch
