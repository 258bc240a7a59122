#pragma once

#include <string_view>

namespace brenloch {

// Names of sounds in the audio manager's table that several parts of the game play.
struct SoundNames {
    // The game's buttons, tabs and menus when clicked.
    static constexpr std::string_view kClick = "Click";
    // A checkpoint saving; also the key prefix under which the seat ride keeps its exit position.
    static constexpr std::string_view kCheckpoint = "Checkpoint";
};

}  // namespace brenloch
