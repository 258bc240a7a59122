#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Regex;
}

namespace brenloch {

// The patterns and line cuts shared by the actions that read the player's program. Every pattern is
// compiled once; numbers are read by invariant rules.
class CodeTextPatterns {
public:
    // The first word of a line.
    static const engine::Regex& Keyword();
    // A bare object name before a full stop ("robot" of "robot.move()"); never a hierarchy path.
    static const engine::Regex& ObjectName();
    static const engine::Regex& Word();
    // A whole number standing alone, at most ten digits long, so a longer digit run never matches.
    static const engine::Regex& Number();
    static const engine::Regex& Identifier();
    static const engine::Regex& Integer();
    // A numbered line: group 1 the number, group 2 the text.
    static const engine::Regex& NumberedLine();
    static const engine::Regex& Float();

    // Removed from a text before its identifiers are read.
    static constexpr std::string_view kIdentifierStrip = "\r";
    // Trimmed from both ends of an identifier.
    static constexpr std::string_view kIdentifierTrimChars = "()[]{}.,;:\"'=";
    // Logged by the actions whose field setting holds no input field to read.
    static constexpr std::string_view kMissingInputFieldWarning = "no TMP_InputField in the field setting";

    // The text cut at every line feed, empty pieces kept.
    static std::vector<std::string> Lines(std::string_view text);
    // Each line trimmed, empty results dropped.
    static std::vector<std::string> SignificantLines(std::string_view text);
    // A whole number within 32 bits (optional sign, digits only); none otherwise.
    static std::optional<int> ParseInt32(std::string_view text);
};

}  // namespace brenloch
