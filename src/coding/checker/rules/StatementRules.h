#pragma once

#include <optional>

#include "src/coding/checker/rules/IssueMessage.h"
#include "src/coding/checker/rules/StatementForms.h"
#include "src/coding/checker/rules/StatementRule.h"
#include "src/coding/language/LanguagePatterns.h"

namespace brenloch {

// The rule of each statement kind that both checkers know. A line validator and the statement handler
// of the same kind share one rule and give it their own messages.
class StatementRules {
public:
    // Messages of the calculation and the value statement; `misuse` goes around the misused word,
    // `notExpression` around the argument.
    struct ArgumentWords {
        IssueMessage keywordAlone;
        IssueMessage misuse;
        IssueMessage missing;
        IssueMessage bareName;
        IssueMessage notExpression;
    };
    struct TextWords {
        IssueMessage misuse;
        IssueMessage missing;
    };
    struct CallWords {
        IssueMessage forbidden;
        IssueMessage noOpen;
        IssueMessage noClose;
        // With a message the brackets must be empty; without one they may hold anything.
        std::optional<IssueMessage> argumentsInBrackets;
    };
    // `misuse` goes around the misused word.
    struct CountWords {
        IssueMessage variant;
        IssueMessage misuse;
        IssueMessage missing;
        IssueMessage notInteger;
    };
    struct HeaderWords {
        IssueMessage continuation;
        IssueMessage shape;
        IssueMessage badCount;
        IssueMessage notInteger;
    };

    static StatementRule Expr(StatementForms::TextTest isExpression, const ArgumentWords& words);
    static StatementRule Value(StatementForms::TextTest isExpression, const ArgumentWords& words);
    static StatementRule Text(const TextWords& words);
    static StatementRule Call(const CallWords& words);
    static StatementRule Count(const CountWords& words);
    // `shape` is the header pattern whose first group is the count.
    static StatementRule Header(LanguagePatterns::Id shape, const HeaderWords& words);

private:
    using ArgumentForm = FormVerdict (*)(std::string_view, StatementForms::TextTest);
    static StatementRule Argument(ArgumentForm form, StatementForms::TextTest isExpression,
                                  const ArgumentWords& words);
};

}  // namespace brenloch
