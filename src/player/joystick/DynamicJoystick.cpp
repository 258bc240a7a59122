#include "src/player/joystick/DynamicJoystick.h"

#include <cmath>

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void DynamicJoystick::Start() {
    Joystick::Start();
    SetBackgroundShown(false);
}

void DynamicJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    ShowBackgroundAt(eventData.position);
    Joystick::OnPointerDown(eventData);
}

void DynamicJoystick::OnPointerUp(engine::PointerEventData& eventData) {
    SetBackgroundShown(false);
    Joystick::OnPointerUp(eventData);
}

void DynamicJoystick::SetMoveThreshold(float threshold) {
    moveThreshold_ = std::abs(threshold);
}

void DynamicJoystick::HandleInput(float magnitude, const engine::Vector2& normalised,
                                  const engine::Vector2& radius) {
    FollowFinger(magnitude, normalised, radius, moveThreshold_);
    Joystick::HandleInput(magnitude, normalised, radius);
}

void DynamicJoystick::Reflect(engine::TypeBuilder<DynamicJoystick>& type) {
    type.Inherits<Joystick>().Property("moveThreshold", &DynamicJoystick::moveThreshold,
                                       &DynamicJoystick::SetMoveThreshold);
}
ENGINE_REFLECTION(DynamicJoystick);

}  // namespace brenloch
