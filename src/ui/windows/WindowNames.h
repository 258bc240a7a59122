#pragma once

#include <string_view>

namespace brenloch {

// The names under which the window manager keeps the windows that gameplay and the screens open.
struct WindowNames {
    static constexpr std::string_view kMessage = "Message";
    static constexpr std::string_view kInformation = "Information";
    static constexpr std::string_view kVideo = "Video";
    static constexpr std::string_view kObjective = "Objective";
    // The main menu, where the help and return screens lead.
    static constexpr std::string_view kHome = "Home";
};

}  // namespace brenloch
