/*
 * Runs the check that judges share.
 */
#include "src/coding/checker/StatementJudge.h"

#include "src/coding/language/TextRules.h"

namespace brenloch {

ValidationResult StatementJudge::Validate(std::string_view statement, int lineNumber) const {
    FormVerdict verdict = Judge(TextRules::Trim(statement));
    if (verdict.ok()) {
        return ValidationResult::Success();
    }
    // MessageFor is asked only about failing verdicts, so overrides need no wording for
    // FormIssue::None.
    return ValidationResult::Failure(MessageFor(verdict), lineNumber, std::string(statement));
}

}  // namespace brenloch
