/*
 * Gives the block validator's expression statement its keyword, form check and messages. The form
 * rule is the one the line validator uses, but the argument is tested with
 * StatementHandler::IsArithmetic.
 */
#include "src/coding/checker/ExprStatementHandler.h"

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/checker/StatementForms.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace lang = language;

std::string_view ExprStatementHandler::Keyword() const {
    return lang::ExprKeyword;
}

FormVerdict ExprStatementHandler::Judge(std::string_view trimmed) const {
    return StatementForms::Expr(trimmed, &StatementHandler::IsArithmetic);
}

std::string ExprStatementHandler::MessageFor(const FormVerdict& verdict) const {
    // KeywordAlone has no case of its own, so it shares the default message with MissingArgument:
    // either way there is no argument to talk about.
    switch (verdict.issue) {
        case FormIssue::Misuse:
            return TextRules::Concat(
                {lang::UnknownStatementPrefix, verdict.detail, lang::UnknownStatementSuffix});
        case FormIssue::BareName:
            return std::string(lang::ExprHandlerNameMessage);
        case FormIssue::NotExpression:
            return TextRules::Concat({lang::NotExpressionPrefix, verdict.detail, lang::NotExpressionSuffix});
        default:
            return std::string(lang::ExprHandlerMissingMessage);
    }
}

}  // namespace brenloch
