#pragma once

#include <string_view>

#include "src/coding/checker/rules/StatementJudge.h"

namespace brenloch {

// One of the block validator's statement handlers. The validator routes each statement to the first
// handler in its list that can handle it.
class StatementHandler : public StatementJudge {
public:
    using StatementJudge::StatementJudge;

    virtual std::string_view Keyword() const { return keyword(); }
    // Whether a statement of this kind opens a block, so that the lines after it are indented further.
    virtual bool OpensBlock() const { return false; }

    // The block validator's expression test: the trimmed text matches ExprCheckPattern and not
    // ExprExcludePattern.
    static bool IsArithmetic(std::string_view text);
};

}  // namespace brenloch
