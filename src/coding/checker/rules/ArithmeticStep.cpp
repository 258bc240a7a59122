/*
 * Rewrites a statement with its calculation worked out, leaving the arithmetic to the caller's
 * function.
 */
#include "src/coding/checker/rules/ArithmeticStep.h"

#include "src/coding/checker/rules/StatementForms.h"
#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/ExpressionEvaluator.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace lang = language;

std::string ArithmeticStep::Apply(std::string_view statement, Calculate calculate, int lineNumber,
                                  std::string_view lineText, std::optional<ValidationResult>& failure) {
    // Cleared first, so a variable reused from an earlier line cannot carry that line's failure
    // over.
    failure.reset();
    std::optional<StatementForms::Computable> computable = StatementForms::FindComputable(statement);
    if (!computable) {
        return std::string(statement);
    }
    // The argument is a view into `statement`, so that text must stay alive during the call.
    Answer answer = calculate(computable->argument);
    if (!answer.value) {
        failure = ValidationResult::Failure(std::string(answer.problem), lineNumber, std::string(lineText));
        return std::string(statement);
    }
    // The keyword is not copied from the statement: the chosen format supplies the text around the
    // answer.
    std::string_view format = computable->isValue ? lang::ValueResultFormat : lang::ExprResultFormat;
    return TextRules::FormatWith(format, ExpressionEvaluator::FormatResult(*answer.value));
}

}  // namespace brenloch
