#pragma once

#include "platform/input/devices/ButtonControl.h"
#include "platform/input/devices/InputDevice.h"
#include "platform/input/devices/Vector2Control.h"

namespace engine {

// A mouse: pointer position in screen pixels, its movement and the scroll within the current input update,
// and three buttons. The first position it is told only places the pointer: the pointer was somewhere
// before the run began, so it moved nothing.
class Mouse : public InputDevice {
public:
    // The mouse added most recently to the input system; null when there is none.
    static Mouse* current();

    const Vector2Control& position() const { return position_; }
    const Vector2Control& delta() const { return delta_; }
    const Vector2Control& scroll() const { return scroll_; }
    const ButtonControl& leftButton() const { return left_; }
    const ButtonControl& rightButton() const { return right_; }
    const ButtonControl& middleButton() const { return middle_; }
    const ButtonControl& button(MouseButton which) const;

    std::string_view layout() const override { return "Mouse"; }
    // "position", "delta", "scroll" (each also with "/x" or "/y"), "leftButton", "rightButton",
    // "middleButton", and "press" for the left button.
    const InputControl* TryGetControl(std::string_view path) const override;
    void BeginUpdate() override;
    void Apply(const InputEvent& event) override;

private:
    ButtonControl& button(MouseButton which);

    Vector2Control position_;
    Vector2Control delta_;
    Vector2Control scroll_;
    ButtonControl left_;
    ButtonControl right_;
    ButtonControl middle_;
    bool placed_ = false;
};

}  // namespace engine
