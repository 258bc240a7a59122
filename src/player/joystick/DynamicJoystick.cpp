/*
 * Wraps the base joystick's start, press, release and drag handling with showing, placing and
 * hiding the background.
 */
#include "src/player/joystick/DynamicJoystick.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void DynamicJoystick::Start() {
    Joystick::Start();
    SetBackgroundShown(false);
}

void DynamicJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    // The background is placed first, so the base class handles the press with the joystick
    // already under the finger.
    ShowBackgroundAt(eventData.position);
    Joystick::OnPointerDown(eventData);
}

void DynamicJoystick::OnPointerUp(engine::PointerEventData& eventData) {
    SetBackgroundShown(false);
    Joystick::OnPointerUp(eventData);
}

void DynamicJoystick::HandleInput(float magnitude, const engine::Vector2& normalised,
                                  const engine::Vector2& radius) {
    // Following comes before the base handling, which therefore runs with the background already
    // pulled along.
    FollowFinger(magnitude, normalised, radius);
    Joystick::HandleInput(magnitude, normalised, radius);
}

void DynamicJoystick::Reflect(engine::TypeBuilder<DynamicJoystick>& type) {
    type.Inherits<Joystick>().Property("moveThreshold", &Joystick::moveThreshold,
                                       &Joystick::SetMoveThreshold);
}
ENGINE_REFLECTION(DynamicJoystick);

}  // namespace brenloch
