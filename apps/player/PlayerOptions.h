#pragma once

#include <optional>
#include <string>
#include <vector>

// What the player was asked to do on its command line.
struct PlayerOptions {
    // Stop after this many frames / seconds of the clock; with neither, run until the game quits.
    std::optional<long> frames;
    std::optional<double> seconds;
    // The content folder; the world stays empty until the player reads content.
    std::optional<std::string> content;
    bool realTime = false;
    bool help = false;

    static const char* Usage();
    // The options, or the reason they cannot be understood (in `error`).
    static std::optional<PlayerOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
};
