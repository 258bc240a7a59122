#pragma once

#include <string_view>

#include "src/coding/checker/StatementJudge.h"

namespace brenloch {

// One of the block validator's statement handlers; the validator routes each statement to one.
class StatementHandler : public StatementJudge {
public:
    virtual std::string_view Keyword() const = 0;

    // The block validator's expression test: the trimmed text matches ExprCheckPattern and not
    // ExprExcludePattern.
    static bool IsArithmetic(std::string_view text);
};

}  // namespace brenloch
