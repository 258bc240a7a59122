#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "src/coding/checker/ValidationResult.h"
#include "src/coding/checker/rules/FormVerdict.h"
#include "src/coding/checker/rules/StatementRule.h"

namespace brenloch {

// Common base of line validators and statement handlers: one statement kind, known by its keyword.
// It tells whether a statement is of its kind, judges the trimmed statement's form by its rule and
// words a failure in its own message, with the line number and the statement as passed.
class StatementJudge {
public:
    using Recognizer = std::function<bool(std::string_view trimmed)>;

    StatementJudge(std::string_view keyword, Recognizer recognizes, StatementRule rule);
    virtual ~StatementJudge() = default;

    // Whether the statement, trimmed, is of this kind.
    virtual bool CanHandle(std::string_view statement) const;
    virtual ValidationResult Validate(std::string_view statement, int lineNumber) const;

protected:
    std::string_view keyword() const { return keyword_; }
    virtual FormVerdict Judge(std::string_view trimmed) const;
    virtual std::string MessageFor(const FormVerdict& verdict) const;

private:
    std::string_view keyword_;
    Recognizer recognizes_;
    StatementRule rule_;
};

}  // namespace brenloch
