/*
 * Connects UI controls to a switchable joystick. Setters registered by name change its mode, axis
 * restriction and snapping, while each Update writes the resulting direction to a label. The
 * setters that take numbers check the range before casting to an enum, so a bad number reaches
 * neither the joystick nor the sprite array.
 */
#include "src/player/joystick/JoystickSettingsExample.h"

#include <charconv>
#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/Sprite.h"
#include "platform/ui/canvas/Text.h"
#include "src/player/joystick/SwitchableJoystick.h"

namespace brenloch {

namespace {

constexpr const char* kDirectionPrefix = "Direction: ";

// Two decimals with a point, whatever the process locale.
std::string TwoDecimals(float value) {
    // The joystick keeps each component within -1 to 1, so the longest text is five characters,
    // such as -1.00. std::to_chars writes no terminator, so the string is built up to the returned
    // end pointer.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    return std::string(text, result.ptr);
}

// Whether `number` is one of the three mode or axis option numbers; logs the ones that are not.
bool IsOptionNumber(int number, const char* what, const engine::Object* context) {
    // One range serves both enums, since each numbers its options from 0 to 2; a fourth option in
    // either would need its own limit.
    if (number >= 0 && number <= 2)
        return true;
    engine::Debug::LogError("There is no joystick " + std::string(what) + " " + std::to_string(number) + ".",
                            context);
    return false;
}

}  // namespace

void JoystickSettingsExample::Update() {
    const engine::Vector2 direction = joystick->direction();
    // Reads the direction after snapping, so with both snap flags set the label shows only -1.00,
    // 0.00 or 1.00.
    label->SetText(kDirectionPrefix +
                   ("(" + TwoDecimals(direction.x) + ", " + TwoDecimals(direction.y) + ")"));
}

void JoystickSettingsExample::SetMode(int mode) {
    if (IsOptionNumber(mode, "mode", this))
        joystick->SetMode(static_cast<JoystickMode>(mode));
}

void JoystickSettingsExample::SetAxisOptions(int options) {
    if (!IsOptionNumber(options, "axis option", this))
        return;
    joystick->axisOptions = static_cast<AxisOptions>(options);
    // The option number is also the sprite's index, and the check above keeps it inside the
    // three-element array.
    background->SetSprite(axisSprites[static_cast<std::size_t>(options)]);
}

void JoystickSettingsExample::SetSnapX(bool snap) {
    joystick->snapX = snap;
}

void JoystickSettingsExample::SetSnapY(bool snap) {
    joystick->snapY = snap;
}

void JoystickSettingsExample::Reflect(engine::TypeBuilder<JoystickSettingsExample>& type) {
    type.Field("joystick", &JoystickSettingsExample::joystick)
        .Field("background", &JoystickSettingsExample::background)
        .Field("axisSprites", &JoystickSettingsExample::axisSprites)
        .Field("label", &JoystickSettingsExample::label)
        .Method("SetMode", &JoystickSettingsExample::SetMode)
        .Method("SetAxisOptions", &JoystickSettingsExample::SetAxisOptions)
        .Method("SetSnapX", &JoystickSettingsExample::SetSnapX)
        .Method("SetSnapY", &JoystickSettingsExample::SetSnapY);
}
ENGINE_REFLECTION(JoystickSettingsExample);

}  // namespace brenloch
