#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace brenloch {

// Dotted version numbers found in a text ("v1.2.3 beta" gives 1, 2, 3) and their comparison, number by
// number with missing numbers counting as 0.
class VersionNumber {
public:
    // A run of digits followed by any number of dots each with its own (possibly empty) digits, so that a
    // version with an empty piece is found whole and then refused.
    static constexpr std::string_view kPattern = R"(\d+(?:\.\d*)*)";

    // Of the dotted runs in the text, the last one with the most numbers; none for an empty or white-space
    // text, a text without digits, or a run with an empty or oversized piece.
    static std::optional<std::vector<std::int32_t>> TryParse(std::string_view text);
    // Empty or white space only.
    static bool IsBlank(std::string_view text);
    // -1, 0 or 1; none when either text does not parse.
    static std::optional<int> TryCompare(std::string_view a, std::string_view b);
    static int Compare(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b);
};

}  // namespace brenloch
