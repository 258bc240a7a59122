#pragma once

#include "platform/core/reflect/Reflected.h"
#include "src/player/joystick/Joystick.h"

namespace brenloch {

// A joystick whose background appears where the press begins and is pulled along once the finger goes
// further than moveThreshold radii from its centre; it is hidden while not pressed.
class DynamicJoystick final : public Joystick {
public:
    ENGINE_REFLECTED(DynamicJoystick);

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void HandleInput(float magnitude, const engine::Vector2& normalised,
                     const engine::Vector2& radius) override;
};

}  // namespace brenloch
