#pragma once

#include "platform/input/InputSystem.h"

namespace brenloch::test {

// Fresh input devices (a keyboard, a mouse and a touchscreen) and no enabled actions while it lives.
// Declare it before the objects whose actions it should outlive.
struct FreshInput {
    FreshInput() { engine::InputSystem::Reset(); }
    ~FreshInput() { engine::InputSystem::Reset(); }
};

}  // namespace brenloch::test
