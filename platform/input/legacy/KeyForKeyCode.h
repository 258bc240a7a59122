#pragma once

#include <optional>

#include "platform/input/devices/Key.h"
#include "platform/input/legacy/KeyCode.h"

namespace engine {

// The keyboard key an older key code stands for; none for a code the keyboard has no key of (the mouse
// codes, shifted characters such as Exclaim, F13 and above). The Windows and Command codes are the Meta
// keys, AltGr is the right Alt.
std::optional<Key> KeyForKeyCode(KeyCode code);

}  // namespace engine
