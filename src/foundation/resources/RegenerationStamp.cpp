/*
 * Turns a moment into fixed-width local time text and back. Parse trusts nothing but an exact
 * round trip: it reads the fields, lets mktime build the moment, and formats that again to compare
 * with the input.
 */
#include "src/foundation/resources/RegenerationStamp.h"

#include <cstdio>
#include <ctime>

namespace brenloch {
namespace {

constexpr const char* kPattern = "%04d-%02d-%02d %02d:%02d:%02d";
// Four year digits, five two-digit fields and five separators: 4 + 10 + 5.
constexpr std::size_t kLength = 19;

}  // namespace

std::string RegenerationStamp::Format(engine::WallClock::TimePoint moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    std::snprintf(text, sizeof text, kPattern, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::optional<engine::WallClock::TimePoint> RegenerationStamp::Parse(std::string_view text) {
    // sscanf would ignore text after the sixth number, so the length is checked first.
    if (text.size() != kLength) {
        return std::nullopt;
    }
    // sscanf needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    std::tm local{};
    if (std::sscanf(copy.c_str(), kPattern, &local.tm_year, &local.tm_mon, &local.tm_mday, &local.tm_hour,
                    &local.tm_min, &local.tm_sec) != 6) {
        return std::nullopt;
    }
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    // A negative value makes mktime work out whether daylight saving time applies; 0 would read
    // summer stamps as standard time.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) {
        return std::nullopt;
    }
    const auto moment = std::chrono::system_clock::from_time_t(seconds);
    // mktime normalises out-of-range fields (month 13, second 75); such text is not a stamp.
    if (Format(moment) != copy) {
        return std::nullopt;
    }
    return moment;
}

}  // namespace brenloch
