/*
 * Trims a statement, asks the stored recognizer whether it is of this kind, and turns the verdict
 * of the stored rule into a success or a worded failure. Recognition and judging both work on the
 * trimmed text, so surrounding blanks affect neither.
 */
#include "src/coding/checker/rules/StatementJudge.h"

#include <utility>

#include "src/coding/language/TextRules.h"

namespace brenloch {

StatementJudge::StatementJudge(std::string_view keyword, Recognizer recognizes, StatementRule rule)
    : keyword_(keyword), recognizes_(std::move(recognizes)), rule_(std::move(rule)) {}

bool StatementJudge::CanHandle(std::string_view statement) const {
    return recognizes_(TextRules::Trim(statement));
}

ValidationResult StatementJudge::Validate(std::string_view statement, int lineNumber) const {
    // Both steps are virtual calls, so a subclass can extend the judging or the wording without
    // repeating the trimming.
    FormVerdict verdict = Judge(TextRules::Trim(statement));
    if (verdict.ok()) {
        return ValidationResult::Success();
    }
    return ValidationResult::Failure(MessageFor(verdict), lineNumber, std::string(statement));
}

FormVerdict StatementJudge::Judge(std::string_view trimmed) const {
    return rule_.form(trimmed);
}

std::string StatementJudge::MessageFor(const FormVerdict& verdict) const {
    return rule_.MessageFor(verdict);
}

}  // namespace brenloch
