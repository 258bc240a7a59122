#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The player's command line: player --content DIR [--data DIR] [--frames N | --seconds S] [--replay FILE]
// [--real-time] [--export-state FILE] [--window [--fullscreen] [--record FILE] | --screenshot FILE]
// [--size WxH] [--help]
// [--real-time] [--export-state FILE] [--audio-out FILE] [--help]
struct PlayerOptions {
    struct Size {
        int width = 0;
        int height = 0;
    };
    static constexpr Size kWindowSize{1280, 720};

    std::filesystem::path content;
    std::optional<std::filesystem::path> data;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> replay;
    std::optional<std::filesystem::path> exportState;
    std::optional<std::filesystem::path> record;
    std::optional<std::filesystem::path> screenshot;
    std::optional<Size> size;
    std::optional<std::filesystem::path> audioOut;
    bool realTime = false;
    bool window = false;
    bool fullscreen = false;
    bool help = false;

    // A frame or time limit was given.
    bool HasLimit() const { return frames || seconds; }
    // Runs without a limit and window runs are on the real clock; the virtual clock is for runs with a
    // limit, and for a window run that records, so that its replay is the same run.
    bool UsesRealClock() const { return window ? !record : realTime || !HasLimit(); }
    // A person watches: the frames keep the target frame rate, whichever the clock.
    bool PacedAtFrameRate() const { return window || UsesRealClock(); }
    // The window's or the picture's size.
    Size DrawnSize() const { return size.value_or(kWindowSize); }

    // Throws UsageError naming the problem with the arguments (argv[0] excluded).
    static PlayerOptions Parse(const std::vector<std::string>& arguments);
    static const char* Usage();

    class UsageError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
};
