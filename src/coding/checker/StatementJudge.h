#pragma once

#include <string>
#include <string_view>

#include "src/coding/checker/FormVerdict.h"
#include "src/coding/checker/ValidationResult.h"

namespace brenloch {

// Common base of line validators and statement handlers: judge the trimmed statement's form and word
// a failure in the judge's own message, with the line number and the statement as passed.
class StatementJudge {
public:
    virtual ~StatementJudge() = default;

    virtual ValidationResult Validate(std::string_view statement, int lineNumber) const;

protected:
    virtual FormVerdict Judge(std::string_view trimmed) const = 0;
    virtual std::string MessageFor(const FormVerdict& verdict) const = 0;
};

}  // namespace brenloch
