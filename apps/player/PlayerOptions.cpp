#include "PlayerOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

template <class Number>
bool ParsePositive(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    return failure == std::errc() && stop == end && value > 0 && std::isfinite(static_cast<double>(value));
}

}  // namespace

const char* PlayerOptions::Usage() {
    return "usage: player [--content DIR] [--frames N | --seconds S] [--real-time] [--help]\n"
           "  --content DIR the content folder\n"
           "  --frames N    stop after N frames\n"
           "  --seconds S   stop after S seconds of the engine clock\n"
           "  --real-time   run on the real clock (default: a virtual clock, 60 frames per second)\n"
           "  --help        show this text\n"
           "Without --frames or --seconds the player runs until the game quits.\n";
}

std::optional<PlayerOptions> PlayerOptions::Parse(const std::vector<std::string>& arguments,
                                                  std::string& error) {
    PlayerOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool takesValue = argument == "--frames" || argument == "--seconds" || argument == "--content";
        if (takesValue && i + 1 >= arguments.size()) {
            error = argument + " needs a value";
            return std::nullopt;
        }
        if (argument == "--frames") {
            long frames = 0;
            if (!ParsePositive(arguments[++i], frames)) {
                error = "--frames needs a positive whole number, not '" + arguments[i] + "'";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (argument == "--seconds") {
            double seconds = 0;
            if (!ParsePositive(arguments[++i], seconds)) {
                error = "--seconds needs a positive number, not '" + arguments[i] + "'";
                return std::nullopt;
            }
            options.seconds = seconds;
        } else if (argument == "--content") {
            options.content = arguments[++i];
        } else if (argument == "--real-time") {
            options.realTime = true;
        } else if (argument == "--help") {
            options.help = true;
        } else {
            error = "unknown argument '" + argument + "'";
            return std::nullopt;
        }
    }
    if (options.frames && options.seconds) {
        error = "--frames and --seconds cannot be used together";
        return std::nullopt;
    }
    return options;
}
