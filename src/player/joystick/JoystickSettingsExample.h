#pragma once

#include <array>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace brenloch {

class SwitchableJoystick;

// A small settings panel for trying a switchable joystick: its buttons and toggles call the setters by
// name, and a label shows the joystick's direction every frame. A mode or axis number out of range is
// logged and changes nothing.
class JoystickSettingsExample : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(JoystickSettingsExample);

    void Update() override;

    // 0 fixed, 1 floating, 2 dynamic.
    void SetMode(int mode);
    // 0 both axes, 1 horizontal, 2 vertical; the background shows that option's sprite.
    void SetAxisOptions(int options);
    void SetSnapX(bool snap);
    void SetSnapY(bool snap);

    engine::Ref<SwitchableJoystick> joystick;
    engine::Ref<engine::Image> background;
    // One sprite per axis option, in the order of their numbers.
    std::array<engine::Ref<engine::Sprite>, 3> axisSprites;
    engine::Ref<engine::Text> label;
};

}  // namespace brenloch
