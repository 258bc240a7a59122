#pragma once

#include "platform/core/reflect/Reflected.h"
#include "src/player/joystick/Joystick.h"
#include "src/player/joystick/JoystickMode.h"

namespace brenloch {

// A joystick that behaves as a fixed, floating or dynamic one by its mode, switchable while running.
// The fixed mode puts the background back where it was at start.
class SwitchableJoystick final : public Joystick {
public:
    ENGINE_REFLECTED(SwitchableJoystick);

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // Fixed shows the background at its start position; floating and dynamic hide it until a press.
    void SetMode(JoystickMode mode);

    // The mode at start; SetMode changes it.
    JoystickMode mode = JoystickMode::Fixed;

protected:
    void HandleInput(float magnitude, const engine::Vector2& normalised,
                     const engine::Vector2& radius) override;

private:
    engine::Vector2 fixedPosition_;
};

}  // namespace brenloch
