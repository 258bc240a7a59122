#pragma once

#include "src/player/joystick/Joystick.h"

namespace brenloch {

// A joystick whose background appears where the press begins and stays there during the drag; with
// hideWhileIdle it shows only while pressed.
class FloatingJoystick final : public Joystick {
public:
    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace brenloch
