#pragma once

#include <string_view>

namespace brenloch {

// The tags that several parts of the game agree on; a level's objects carry them as their scenes set them.
struct GameTags {
    // The player's own object.
    static constexpr std::string_view kPlayer = "Player";
    // Objects that end a glide or a dive on contact; also the trigger a bounce pad's animator plays.
    static constexpr std::string_view kBounce = "Bounce";
};

}  // namespace brenloch
