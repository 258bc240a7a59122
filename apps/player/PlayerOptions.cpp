#include "apps/player/PlayerOptions.h"

#include <charconv>
#include <cmath>

namespace {

const std::string& ValueOf(const std::vector<std::string>& arguments, std::size_t& index) {
    const std::string& option = arguments[index];
    if (index + 1 >= arguments.size())
        throw PlayerOptions::UsageError(option + " needs a value");
    return arguments[++index];
}

template <class Number>
Number PositiveNumber(const std::string& option, const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !(value > 0) || !std::isfinite(static_cast<double>(value)))
        throw PlayerOptions::UsageError(option + " needs a positive number, not '" + text + "'");
    return value;
}

}  // namespace

PlayerOptions PlayerOptions::Parse(const std::vector<std::string>& arguments) {
    PlayerOptions options;
    bool hasContent = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            return options;
        } else if (argument == "--content") {
            options.content = ValueOf(arguments, i);
            hasContent = true;
        } else if (argument == "--data") {
            options.data = ValueOf(arguments, i);
        } else if (argument == "--frames") {
            options.frames = PositiveNumber<int>(argument, ValueOf(arguments, i));
        } else if (argument == "--seconds") {
            options.seconds = PositiveNumber<double>(argument, ValueOf(arguments, i));
        } else if (argument == "--replay") {
            options.replay = ValueOf(arguments, i);
        } else if (argument == "--export-state") {
            options.exportState = ValueOf(arguments, i);
        } else if (argument == "--audio-out") {
            options.audioOut = ValueOf(arguments, i);
        } else if (argument == "--real-time") {
            options.realTime = true;
        } else {
            throw UsageError("unknown argument '" + argument + "'");
        }
    }
    if (!hasContent)
        throw UsageError("--content DIR is required");
    if (options.frames && options.seconds)
        throw UsageError("--frames and --seconds cannot be used together");
    return options;
}

const char* PlayerOptions::Usage() {
    return R"(Usage: player --content DIR [--data DIR] [--frames N | --seconds S] [--replay FILE]
              [--real-time] [--export-state FILE] [--audio-out FILE] [--help]

Runs the game headless and silent: reads the installation settings of the content folder, loads the game
library (libBrenloch.so beside the player), loads the first scene and runs the frame loop.

Without --frames or --seconds the game runs on the real clock at its target frame rate until it
quits. A real-time run prints a status line on standard error every 5 seconds: the frame, the
frames per second, the active scene and the live engine objects. Ctrl-C (SIGINT) or SIGTERM ends
any run through the game's quit path, which saves the preferences, and exits 0; a second signal
ends it at once.

Options:
  --content DIR   the content folder: settings.json, catalog.json and the scenes (required)
  --data DIR      the folder of the player's preferences
                  (default: $XDG_DATA_HOME/brenloch, else ~/.local/share/brenloch)
  --frames N      stop after N frames
  --seconds S     stop after S seconds of the engine clock
  --replay FILE   feed the timed key, mouse and touch events of FILE into the input
                  (format in README.md); a bad file stops the player before any frame
  --real-time     run on the real clock at the target frame rate even with --frames or
                  --seconds (default with a limit: a virtual clock, 60 frames per second)
  --export-state FILE
                  at the end of the run (also after SIGINT or SIGTERM), write the active
                  scene's objects as JSON: path, active flag, world pose, body velocities and
                  kinematic flag, and per collider the physics messages its object was sent;
                  a file that cannot be written makes the exit status 1
  --audio-out FILE
                  mix the run's sound into FILE, a 16-bit stereo WAVE file at 48 kHz, for
                  each frame's time on the run's clock (no sound device is opened); a file
                  that cannot be made stops the player before any frame
  --help          show this text

Settings of content/settings.json can be overridden by environment variables BRENLOCH_<KEY>
(for example BRENLOCH_FIRST_SCENE). Exit status: 0 on success, 1 when the game cannot start or
the state export cannot be written, 2 for bad arguments.
)";
}
