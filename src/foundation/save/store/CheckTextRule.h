#pragma once

#include <string>
#include <string_view>

namespace brenloch {

// The rule, shared with the backend, that hides four characters of a digits text in a level's check
// template: one character in each of the template's first four 8-character groups, at a place within the
// group and taken from a position of the digits text that both depend on the level.
class CheckTextRule {
public:
    static constexpr int kFirstLevel = 1;
    static constexpr int kLastLevel = 8;
    static constexpr int kGroupLength = 8;
    static constexpr int kGroups = 4;

    // Throws std::invalid_argument for a level outside 1..8, a template too short for the written places
    // or a digits text too short for the level's positions.
    static std::string Apply(std::string_view templateText, int level, std::string_view digits);

    // Throws std::invalid_argument for a level outside 1..8.
    static void RequireLevel(int level);
    // Index in the template written by the given group (0..3) for the level.
    static std::size_t WrittenIndex(int level, int group);
    // Index in the digits text read for the given group, or an error when the text is too short.
    static std::size_t DigitIndex(int level, int group, std::size_t digitsLength);
};

}  // namespace brenloch
