#pragma once

#include <string_view>

namespace brenloch {

// The sound the game's buttons and tabs play when clicked.
inline constexpr std::string_view kUiClickSoundName = "Click";

// Plays the click sound through the scene's audio manager; without one the click is silent.
void PlayUiClickSound();

}  // namespace brenloch
