#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The player's command line: player --content DIR [--data DIR] [--frames N | --seconds S] [--replay FILE]
// [--real-time] [--export-state FILE] [--audio-out FILE] [--help]
struct PlayerOptions {
    std::filesystem::path content;
    std::optional<std::filesystem::path> data;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> replay;
    std::optional<std::filesystem::path> exportState;
    std::optional<std::filesystem::path> audioOut;
    bool realTime = false;
    bool help = false;

    // A frame or time limit was given.
    bool HasLimit() const { return frames || seconds; }
    // Runs without a limit are paced at real time; the virtual clock is for runs with a limit.
    bool UsesRealClock() const { return realTime || !HasLimit(); }

    // Throws UsageError naming the problem with the arguments (argv[0] excluded).
    static PlayerOptions Parse(const std::vector<std::string>& arguments);
    static const char* Usage();

    class UsageError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
};
