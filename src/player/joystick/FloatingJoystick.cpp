/*
 * Moves the background to each press before the base joystick handles it, and toggles its
 * visibility when hideWhileIdle is set.
 */
#include "src/player/joystick/FloatingJoystick.h"

#include "platform/ui/canvas/RectTransform.h"

namespace brenloch {

void FloatingJoystick::Start() {
    Joystick::Start();
    SetBackgroundShown(!hideWhileIdle);
}

void FloatingJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    // The move does not depend on hideWhileIdle, so a permanently visible joystick also jumps to
    // the press.
    background->SetAnchoredPosition(ScreenToAnchored(eventData.position));
    if (hideWhileIdle)
        SetBackgroundShown(true);
    Joystick::OnPointerDown(eventData);
}

void FloatingJoystick::OnPointerUp(engine::PointerEventData& eventData) {
    if (hideWhileIdle)
        SetBackgroundShown(false);
    Joystick::OnPointerUp(eventData);
}

}  // namespace brenloch
