#pragma once

#include <vector>

#include "platform/input/events/InputEvent.h"
#include "tests/support/EngineWorld.h"

namespace brenloch::test {

// Runs one frame whose input update takes these events (key presses, text input); the keys pressed
// are queued to be released in the next frame.
void TypeInFrame(EngineWorld& world, const std::vector<engine::InputEvent>& events);

}  // namespace brenloch::test
