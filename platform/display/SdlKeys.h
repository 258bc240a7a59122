#pragma once

#include <SDL_scancode.h>

#include <optional>

#include "platform/input/devices/Key.h"

namespace engine {

// The keyboard key at a physical key position as SDL reports it; none for keys the keyboard lacks.
// Keys are named by where they lie on a US keyboard, whatever the layout prints on them.
std::optional<Key> KeyForScancode(SDL_Scancode scancode);

}  // namespace engine
