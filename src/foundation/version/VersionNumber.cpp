/*
 * Finds a dotted number in free text, splits it into integers and compares two such lists.
 * TryCompare parses both texts with TryParse and hands the lists to Compare. A text that does not
 * parse gives none, which keeps it apart from 0 for equal versions.
 */
#include "src/foundation/version/VersionNumber.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "platform/regex/Regex.h"

namespace brenloch {
namespace {

std::size_t NumberCount(std::string_view run) {
    // Counts pieces, empty ones included: "1.2.3" and "1.2." both give 3.
    return static_cast<std::size_t>(std::count(run.begin(), run.end(), '.')) + 1;
}

std::optional<std::int32_t> ParsePiece(std::string_view piece) {
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
    // from_chars reports 2147483648 as out of range, so such a piece is refused, not wrapped;
    // "007" gives 7.
    if (piece.empty() || error != std::errc{} || end != piece.data() + piece.size())
        return std::nullopt;
    return number;
}

}  // namespace

bool VersionNumber::IsBlank(std::string_view text) {
    // Taken as unsigned char because isspace is undefined for negative values; an empty text
    // counts as blank.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::optional<std::vector<std::int32_t>> VersionNumber::TryParse(std::string_view text) {
    if (IsBlank(text))
        return std::nullopt;
    static const engine::Regex pattern(kPattern);
    const std::vector<std::string> runs = pattern.Matches(text);
    if (runs.empty())
        return std::nullopt;
    const std::string* best = &runs.front();
    for (const std::string& run : runs) {
        // The >= lets a later run win a tie: "1.2 or 3.4" picks 3.4, while "1.2.3 build 45" keeps
        // 1.2.3.
        if (NumberCount(run) >= NumberCount(*best))
            best = &run;
    }
    std::vector<std::int32_t> numbers;
    std::string_view rest = *best;
    while (true) {
        const std::size_t dot = rest.find('.');
        // For the last piece dot is npos, and substr then takes all that is left.
        const std::optional<std::int32_t> number = ParsePiece(rest.substr(0, dot));
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
        if (dot == std::string_view::npos)
            return numbers;
        rest.remove_prefix(dot + 1);
    }
}

std::optional<int> VersionNumber::TryCompare(std::string_view a, std::string_view b) {
    const auto first = TryParse(a);
    const auto second = TryParse(b);
    if (!first || !second)
        return std::nullopt;
    return Compare(*first, *second);
}

int VersionNumber::Compare(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b) {
    const std::size_t count = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Padding with 0 makes 1.2 equal to 1.2.0 and puts it below 1.2.1.
        const std::int32_t x = i < a.size() ? a[i] : 0;
        const std::int32_t y = i < b.size() ? b[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace brenloch
