/*
 * Copies a template and overwrites one character in each of its first four groups with a character
 * of the digits text. Apply drives the work: for each group WrittenIndex gives the place to write
 * and DigitIndex the place to read, both computed from the level. Bad input ends in an exception,
 * and the caller's template is never changed.
 */
#include "src/foundation/save/store/CheckTextRule.h"

#include <array>
#include <stdexcept>

namespace brenloch {
namespace {

// Per level, the four digit positions: 0 and up count from the start, -1 and down from the end.
constexpr std::array<std::array<int, CheckTextRule::kGroups>, CheckTextRule::kLastLevel> kDigitPositions{{
    {0, 1, -1, -2},
    {1, -1, 2, -3},
    {-1, 0, -2, 2},
    {2, -2, 0, -1},
    {0, -3, 1, -1},
    {-2, 1, -1, 0},
    {1, 2, -2, -1},
    {-1, -3, 0, 3},
}};

}  // namespace

void CheckTextRule::RequireLevel(int level) {
    if (level < kFirstLevel || level > kLastLevel) {
        throw std::invalid_argument("check text: level " + std::to_string(level) + " is outside 1 to 8");
    }
}

std::size_t CheckTextRule::WrittenIndex(int level, int group) {
    RequireLevel(level);
    // The place moves on by 3 per group and wraps inside the group. Level 3, group 1 gives (2 + 3)
    // % 8 = 5, so index 13; level 1 writes indexes 0, 11, 22 and 25.
    const int place = (level - 1 + 3 * group) % kGroupLength;
    return static_cast<std::size_t>(group * kGroupLength + place);
}

std::size_t CheckTextRule::DigitIndex(int level, int group, std::size_t digitsLength) {
    RequireLevel(level);
    const int position =
        kDigitPositions[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(group)];
    // The shortest text that contains the position: 2 needs three characters, and so does -3.
    // Checking this first keeps the subtraction below from wrapping. With five digits, level 2
    // reads indexes 1, 4, 2 and 2.
    const std::size_t needed =
        position >= 0 ? static_cast<std::size_t>(position) + 1 : static_cast<std::size_t>(-position);
    if (digitsLength < needed) {
        throw std::invalid_argument("check text: digits text too short for level " + std::to_string(level));
    }
    return position >= 0 ? static_cast<std::size_t>(position) : digitsLength - needed;
}

std::string CheckTextRule::Apply(std::string_view templateText, int level, std::string_view digits) {
    RequireLevel(level);
    std::string text(templateText);
    for (int group = 0; group < kGroups; ++group) {
        const std::size_t target = WrittenIndex(level, group);
        if (target >= text.size()) {
            throw std::invalid_argument("check text: template of level " + std::to_string(level) +
                                        " is too short");
        }
        text[target] = digits[DigitIndex(level, group, digits.size())];
    }
    return text;
}

}  // namespace brenloch
