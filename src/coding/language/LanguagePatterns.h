#pragma once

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
    static bool Matches(Id id, std::string_view text) { return Get(id).IsMatch(text); }
};

}  // namespace brenloch
