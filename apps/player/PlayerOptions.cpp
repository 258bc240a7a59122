/*
 * Turns the player's command line into a PlayerOptions value, or throws UsageError with a message
 * for the user. Parse walks the arguments once from left to right; ValueOf takes an option's value
 * and moves the walk past it, and PositiveNumber and SizeOf turn text into checked numbers. Rules
 * that tie options together wait until the walk is over, so the options may come in any order.
 * Paths are stored as given and no file is touched here.
 */
#include "apps/player/PlayerOptions.h"

#include <charconv>
#include <cmath>

namespace {

// Moves the caller's index onto the value, so that the loop in Parse does not read it as an
// option. The reference returned points into arguments and lives as long as that vector.
const std::string& ValueOf(const std::vector<std::string>& arguments, std::size_t& index) {
    const std::string& option = arguments[index];
    if (index + 1 >= arguments.size())
        throw PlayerOptions::UsageError(option + " needs a value");
    // The next argument is taken whatever it looks like: "--data --window" names a folder
    // "--window".
    return arguments[++index];
}

// Shared by --frames, as int, and --seconds, as double.
template <class Number>
Number PositiveNumber(const std::string& option, const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and skips no blanks, so " 5" and "+5" are refused and the
    // decimal sign is a point everywhere.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // stop must reach the end: "12a" stops at the "a", and so does "1.5" read as an int at its
    // point. Too many digits for the type set error. For a double, "inf" parses and is caught by
    // isfinite, while "nan" fails the comparison, which is why that is written as !(value > 0) and
    // not as value <= 0.
    if (error != std::errc() || stop != end || !(value > 0) || !std::isfinite(static_cast<double>(value)))
        throw PlayerOptions::UsageError(option + " needs a positive number, not '" + text + "'");
    return value;
}

// The largest side of a window or picture.
constexpr int kLargestSide = 16384;

// Both sides go through the same check, and one message covers every way the text can be wrong.
PlayerOptions::Size SizeOf(const std::string& option, const std::string& text) {
    const auto cross = text.find('x');
    // Gives 0 for a side that is no whole number from 1 to kLargestSide. As 0 is outside that
    // range, it can stand for failure.
    const auto side = [&](std::string_view digits) {
        int value = 0;
        const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        const bool whole = error == std::errc() && stop == digits.data() + digits.size() && !digits.empty();
        return whole && value > 0 && value <= kLargestSide ? value : 0;
    };
    // Split at the first "x": "1280x720" has it at index 4 and gives 1280 and 720. In "1280x720x2"
    // the second side is "720x2", which stops at its "x" and becomes 0; "x720" has an empty first
    // side, also 0.
    const PlayerOptions::Size size =
        cross == std::string::npos ? PlayerOptions::Size{}
                                   : PlayerOptions::Size{side(std::string_view(text).substr(0, cross)),
                                                         side(std::string_view(text).substr(cross + 1))};
    if (size.width == 0 || size.height == 0)
        throw PlayerOptions::UsageError(option + " needs WIDTHxHEIGHT in pixels (1 to " +
                                        std::to_string(kLargestSide) + " each), not '" + text + "'");
    return size;
}

// The first broken rule is the one reported, so the order decides the message: --record with
// --real-time but without --window is told about the missing --window.
void CheckCombinations(const PlayerOptions& options) {
    if (options.frames && options.seconds)
        throw PlayerOptions::UsageError("--frames and --seconds cannot be used together");
    if (options.fullscreen && !options.window)
        throw PlayerOptions::UsageError("--fullscreen needs --window");
    if (options.record && !options.window)
        throw PlayerOptions::UsageError("--record needs --window");
    // Reached with --record only when --window is given too, as the check above has thrown
    // otherwise.
    if (options.record && options.realTime)
        throw PlayerOptions::UsageError(
            "--record runs on the virtual clock; it cannot be used with --real-time");
    if (options.screenshot && options.window)
        throw PlayerOptions::UsageError("--screenshot and --window cannot be used together");
    // The picture is drawn in the frame that the limit makes the last, so a run without a limit
    // has no frame to draw it in.
    if (options.screenshot && (!options.HasLimit() || options.realTime))
        throw PlayerOptions::UsageError("--screenshot needs --frames N or --seconds S on the virtual clock");
}

}  // namespace

// An option given twice keeps its last value. The result holds only what was named, apart from the
// defaults of PlayerOptions, so a caller tells an absent optional from a given one.
PlayerOptions PlayerOptions::Parse(const std::vector<std::string>& arguments) {
    PlayerOptions options;
    // Kept apart from the path itself, so that the check after the loop asks whether --content was
    // given and not what it named.
    bool hasContent = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Refers to the element and not to the index, so it still names the option in error
        // messages after ValueOf has moved i on to the value.
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            // Returns at once, without the check for --content and the combination rules, so
            // callers must look at help before using the other fields. A bad argument before
            // --help still throws, because the walk meets it first.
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
        } else if (argument == "--window") {
            options.window = true;
        } else if (argument == "--fullscreen") {
            options.fullscreen = true;
        } else if (argument == "--size") {
            options.size = SizeOf(argument, ValueOf(arguments, i));
        } else if (argument == "--record") {
            options.record = ValueOf(arguments, i);
        } else if (argument == "--screenshot") {
            options.screenshot = ValueOf(arguments, i);
        } else {
            // Also reached by a stray value: in "--window 5" the 5 is read as an argument of its
            // own, since --window takes none.
            throw UsageError("unknown argument '" + argument + "'");
        }
    }
    if (!hasContent)
        throw UsageError("--content DIR is required");
    // Runs last because a rule can only be judged once all options are known: --fullscreen may
    // stand before its --window.
    CheckCombinations(options);
    return options;
}

// The raw string is printed with its line breaks as they stand here and ends with one, so callers
// add none. It is plain text, not built from Parse: an option or default changed in the code has
// to be changed here by hand.
const char* PlayerOptions::Usage() {
    return R"(Usage: player --content DIR [--data DIR] [--frames N | --seconds S] [--replay FILE]
              [--real-time] [--export-state FILE] [--audio-out FILE]
              [--window [--fullscreen] [--record FILE] | --screenshot FILE] [--size WxH] [--help]

Runs the game headless and silent, or in a window with sound with --window: reads the installation settings of the content folder, loads the game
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
  --window        open a window that shows the game and hears the keyboard, mouse and touches;
                  runs on the real clock at the target frame rate (--frames or --seconds still end
                  it); closing the window ends the run as Ctrl-C does
  --fullscreen    the window covers the screen
  --record FILE   with --window: write what the person did into FILE as a replay (frame
                  stamps); the run is then on the virtual clock, paced at the target frame rate, so
                  that a headless run with --replay FILE and the same --size is the same run
  --screenshot FILE
                  with --frames or --seconds: draw the last frame of the run into the PNG FILE
                  (in a hidden window, through SDL's off-screen driver when neither DISPLAY nor
                  WAYLAND_DISPLAY is set); the run stays on the virtual clock
  --size WxH      the window's or the picture's size in pixels (default 1280x720); in a headless
                  run the screen's size (default 1920x1080)
  --audio-out FILE
                  mix the run's sound into FILE, a 16-bit stereo WAVE file at 48 kHz, for
                  each frame's time on the run's clock (no sound device is opened); a file
                  that cannot be made stops the player before any frame
  --help          show this text

Settings of content/settings.json can be overridden by environment variables BRENLOCH_<KEY>
(for example BRENLOCH_FIRST_SCENE). Exit status: 0 on success, 1 when the game cannot start or
the state export, the picture or the recording cannot be written, or --window or --screenshot find
no display, no OpenGL or no OpenGL 3.3 (one line says which), 2 for bad arguments.
)";
}
