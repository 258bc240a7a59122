#pragma once

#include <string_view>
#include <vector>

#include "platform/input/events/InputEvent.h"
#include "tests/support/EngineWorld.h"

namespace brenloch::test {

// Runs one frame whose input update takes these events (key presses, text input); the keys pressed
// are queued to be released in the next frame.
void TypeInFrame(EngineWorld& world, const std::vector<engine::InputEvent>& events);

// Types text into the focused field through the keyboard's text input, one character (code point) per
// frame.
void TypeText(EngineWorld& world, std::string_view text);

// Types text as a person's keyboard delivers it, one character per frame: the press of the character's
// key and the character it types, the key released in the next frame. A line feed is the Enter key's
// press alone; a character without a key of its own (a capital, say) is typed without a press.
void TypeWithKeys(EngineWorld& world, std::string_view text);

// Pastes text into the focused input field as one edit (validated and limited like typing), then runs a
// frame. A test failure when no input field is focused.
void PasteIntoFocused(EngineWorld& world, std::string_view text);

}  // namespace brenloch::test
