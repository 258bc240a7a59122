#pragma once

#include <string_view>

#include "src/coding/checker/rules/StatementJudge.h"

namespace brenloch {

// Knows one statement of the language: whether a statement is its kind, and whether its form is right.
// Validators keep no state; the code checker holds them in its configured lists.
class LineValidator : public StatementJudge {
public:
    using StatementJudge::StatementJudge;

    // The statement keyword, also the member name an object entry lists.
    virtual std::string_view Name() const { return keyword(); }

    static bool IsBareName(std::string_view text);
};

}  // namespace brenloch
