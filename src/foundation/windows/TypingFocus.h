#pragma once

namespace brenloch {

// Whether the player is typing: the event system's selected object is a running input field that has
// the keyboard. The input system hands a key press to its actions whether or not the press also typed a
// character, so the game's key shortcuts and the player's keys ask this first and leave the typed
// characters to the field.
class TypingFocus {
public:
    static bool IsTyping();
};

}  // namespace brenloch
