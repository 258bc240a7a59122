/*
 * Supplies the regular expressions and line cuts with which the parsing actions read program text.
 * Each pattern is a function-local static built at its first call, so the returned reference stays
 * valid for later use. The integer patterns only pick out digits; ParseInt32 then decides whether
 * they fit an int.
 */
#include "src/coding/actions/parsing/CodeTextPatterns.h"

#include <charconv>

#include "platform/regex/Regex.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

const engine::Regex& CodeTextPatterns::Keyword() {
    static const engine::Regex pattern(R"([A-Za-z_][A-Za-z0-9_]*)");
    return pattern;
}

// The lookbehind keeps only the head of a chain: "a.b.c" gives "a", since b and c follow a full
// stop.
const engine::Regex& CodeTextPatterns::ObjectName() {
    static const engine::Regex pattern(R"((?i)(?<![A-Za-z0-9_.])[a-z_][a-z0-9_]*(?=\s*\.\s*[a-z_]))");
    return pattern;
}

const engine::Regex& CodeTextPatterns::Word() {
    static const engine::Regex pattern(R"([A-Za-z_][A-Za-z0-9_]*)");
    return pattern;
}

// Digits touching a letter, underscore or full stop are refused, so "x2" and "3.5" give nothing;
// "3-4" gives 3 and 4, because a minus right after a digit is not taken as a sign.
const engine::Regex& CodeTextPatterns::Number() {
    static const engine::Regex pattern(R"((?<![A-Za-z0-9_.])-?[0-9]{1,10}(?![A-Za-z0-9_.]))");
    return pattern;
}

const engine::Regex& CodeTextPatterns::Identifier() {
    static const engine::Regex pattern(R"(["']?[\p{L}_][\p{L}\p{N}_]*(?:\(\))?["']?)");
    return pattern;
}

const engine::Regex& CodeTextPatterns::Integer() {
    static const engine::Regex pattern(R"((?<![A-Za-z0-9_.])-?[0-9]+(?![A-Za-z0-9_.]))");
    return pattern;
}

const engine::Regex& CodeTextPatterns::NumberedLine() {
    static const engine::Regex pattern(R"(^\s*([0-9]+)[.):]?\s+(.*)$)");
    return pattern;
}

const engine::Regex& CodeTextPatterns::Float() {
    static const engine::Regex pattern(R"([-+]?(?:[0-9]+(?:\.[0-9]+)?|\.[0-9]+))");
    return pattern;
}

std::vector<std::string> CodeTextPatterns::Lines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::string_view line : TextRules::Split(text, '\n'))
        lines.emplace_back(line);
    return lines;
}

std::vector<std::string> CodeTextPatterns::SignificantLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::string_view line : TextRules::Split(text, '\n'))
        if (std::string_view trimmed = TextRules::Trim(line); !trimmed.empty())
            lines.emplace_back(trimmed);
    return lines;
}

std::optional<int> CodeTextPatterns::ParseInt32(std::string_view text) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    // from_chars accepts a minus but no plus, hence the cut above. 2147483648 is reported as out
    // of range, and "12a" stops before the end; both give none.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

}  // namespace brenloch
