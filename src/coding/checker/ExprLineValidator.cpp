/*
 * Recognises expression statements for the line checker, has StatementForms::Expr judge their form
 * and words the issues found. The base class trims the statement before Judge and asks MessageFor
 * for a text only when the verdict is not ok.
 */
#include "src/coding/checker/ExprLineValidator.h"

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/ExpressionEvaluator.h"
#include "src/coding/language/LanguagePatterns.h"
#include "src/coding/checker/StatementForms.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace lang = language;

std::string_view ExprLineValidator::Name() const {
    return lang::ExprKeyword;
}

// The keyword counts as a plain prefix, with no word boundary after it, so a longer word that
// begins with it is claimed too and left to Judge.
bool ExprLineValidator::CanHandle(std::string_view statement) const {
    std::string_view t = TextRules::Trim(statement);
    return t.starts_with(lang::ExprKeyword) || t.starts_with(lang::ExprKeywordSpaced);
}

FormVerdict ExprLineValidator::Judge(std::string_view trimmed) const {
    return StatementForms::Expr(trimmed, &ExpressionEvaluator::IsExpression);
}

std::string ExprLineValidator::MessageFor(const FormVerdict& verdict) const {
    switch (verdict.issue) {
        case FormIssue::KeywordAlone:
            return std::string(lang::ExprAloneMessage);
        case FormIssue::Misuse:
            return TextRules::Concat({lang::UnknownNamePrefix, verdict.detail, lang::UnknownExprSuffix});
        case FormIssue::BareName:
            return std::string(lang::ExprNameMessage);
        case FormIssue::NotExpression:
            return TextRules::Concat({lang::ExprBadPrefix, verdict.detail, lang::ExprBadSuffix});
        default:
            // Of the issues Expr can report, only MissingArgument ends up here.
            return std::string(lang::ExprMissingMessage);
    }
}

}  // namespace brenloch
