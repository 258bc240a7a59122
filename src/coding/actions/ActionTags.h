#pragma once

#include <string_view>

namespace brenloch {

// Tags the game's actions use by default.
struct ActionTags {
    // The tag several hierarchy actions look for unless told otherwise.
    static constexpr std::string_view kDefaultTag = "Target";
    // The tag of the blocks placed in slot rows.
    static constexpr std::string_view kItemTag = "Block";
};

}  // namespace brenloch
