#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/devices/Key.h"

namespace engine {

class Keyboard;
class Mouse;

// A named axis of the older input manager, as the axes file defines it.
//
// A key pair moves toward +1 while a positive key is held and toward -1 while a negative one is, at
// `sensitivity` per second; with neither held (or both) it falls back toward 0 at `gravity` per second.
// With `snap`, a value on the far side of 0 from the held direction jumps to 0 before it moves. The
// value stays within -1..1. The mouse axes are the mouse movement of the input update in pixels, the
// wheel axis its vertical scroll, each times `sensitivity`. Any axis reads 0 while its magnitude is
// below `deadZone`.
class InputAxis {
public:
    enum class Kind { KeyPair, MouseX, MouseY, Wheel };

    // "keyPair", "mouseX", "mouseY", "wheel": the names the axes file uses.
    static std::string_view KindName(Kind kind);
    static std::optional<Kind> KindFromName(std::string_view name);

    std::string name;
    Kind kind = Kind::KeyPair;
    std::vector<Key> positiveKeys;
    std::vector<Key> negativeKeys;
    float sensitivity = 1.0f;
    float gravity = 0.0f;
    float deadZone = 0.0f;
    bool snap = false;

    // Moves a key pair by one input update of `deltaTime` seconds; no keyboard holds no key.
    void Step(const Keyboard* keyboard, float deltaTime);
    // The axis value now; the mouse axes read 0 without a mouse.
    float Read(const Mouse* mouse) const;

private:
    float RawValue(const Mouse* mouse) const;

    float keyValue_ = 0.0f;
};

}  // namespace engine
