#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/loop/WallClock.h"

namespace brenloch {

// The saved moment of a regeneration state: the local date and time to the whole second, always as
// "YYYY-MM-DD HH:MM:SS" whatever the player's locale, so a stamp written on one machine parses on any.
class RegenerationStamp {
public:
    static std::string Format(engine::WallClock::TimePoint moment);
    // None for text that is not exactly such a stamp of a real date and time.
    static std::optional<engine::WallClock::TimePoint> Parse(std::string_view text);
};

}  // namespace brenloch
