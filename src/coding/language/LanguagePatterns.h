#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/regex/Regex.h"

namespace brenloch {

// The language's patterns, each compiled once on first use and shared by both checkers.
class LanguagePatterns {
public:
    enum class Id {
        Header,
        ValidatorHeader,
        HeaderCount,
        BadCount,
        Arithmetic,
        Evaluator,
        Name,
        ExprCheck,
        ExprExclude,
        ComputeGuard,
        ExprMisuse,
        ValueMisuse,
        TextMisuse,
        CountMisuse,
        CountMisuseName,
        UnicodeDigit,
    };

    static const engine::Regex& Get(Id id);
    // Whether the pattern matches; a text that cannot start a match is turned away before PCRE2 runs,
    // as most statements are for most patterns.
    static bool Matches(Id id, std::string_view text);
    // Get(id).Capture, with the same early refusal as Matches.
    static std::optional<std::string> Capture(Id id, std::string_view text, int group);
};

}  // namespace brenloch
