/*
 * Computes the value of one named axis. Step moves the stored value of a key pair once per update,
 * while mouse and wheel axes keep nothing and are worked out from the mouse when Read is called.
 * Read applies the dead zone to whatever RawValue gives.
 */
#include "platform/input/legacy/InputAxis.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/math/Mathf.h"
#include "platform/input/EnumNames.h"
#include "platform/input/devices/Keyboard.h"
#include "platform/input/devices/Mouse.h"

namespace engine {

namespace {

// In the order of the Kind enumerators; keep the two in step.
constexpr std::array<std::string_view, 4> kAxisKindNames = {"keyPair", "mouseX", "mouseY", "wheel"};

bool AnyHeld(const Keyboard* keyboard, const std::vector<Key>& keys) {
    return keyboard != nullptr && std::any_of(keys.begin(), keys.end(),
                                              [keyboard](Key key) { return (*keyboard)[key].isPressed(); });
}

}  // namespace

std::string_view InputAxis::KindName(Kind kind) {
    return detail::NameOf(kAxisKindNames, kind);
}

std::optional<InputAxis::Kind> InputAxis::KindFromName(std::string_view name) {
    return detail::FromName<Kind>(kAxisKindNames, name);
}

void InputAxis::Step(const Keyboard* keyboard, float deltaTime) {
    if (kind != Kind::KeyPair) {
        return;
    }
    const float direction =
        (AnyHeld(keyboard, positiveKeys) ? 1.0f : 0.0f) - (AnyHeld(keyboard, negativeKeys) ? 1.0f : 0.0f);
    if (direction == 0.0f) {
        // With a gravity of 0 the value stays where it was when the keys were released.
        keyValue_ = Mathf::MoveTowards(keyValue_, 0.0f, gravity * deltaTime);
        return;
    }
    // The product is negative when value and direction have opposite signs. At -0.6 with a
    // positive key held, sensitivity 3 and 0.1 seconds, snap gives 0.3, and without it the value
    // is -0.3.
    if (snap && keyValue_ * direction < 0.0f) {
        keyValue_ = 0.0f;
    }
    keyValue_ = std::clamp(Mathf::MoveTowards(keyValue_, direction, sensitivity * deltaTime), -1.0f, 1.0f);
}

// A value equal to deadZone passes. The stored key value is left alone, so it keeps building up
// inside the dead zone.
float InputAxis::Read(const Mouse* mouse) const {
    const float value = RawValue(mouse);
    return std::abs(value) < deadZone ? 0.0f : value;
}

float InputAxis::RawValue(const Mouse* mouse) const {
    if (kind == Kind::KeyPair) {
        return keyValue_;
    }
    if (mouse == nullptr) {
        return 0.0f;
    }
    switch (kind) {
        case Kind::MouseX:
            return mouse->delta().ReadValue().x * sensitivity;
        case Kind::MouseY:
            return mouse->delta().ReadValue().y * sensitivity;
        case Kind::Wheel:
            return mouse->scroll().ReadValue().y * sensitivity;
        case Kind::KeyPair:
            break;
    }
    return 0.0f;
}

}  // namespace engine
