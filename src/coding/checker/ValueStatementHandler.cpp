/*
 * Gives the block validator's value statement its keyword, form check and messages. Unlike the
 * line validator it demands a real expression, through StatementHandler::IsArithmetic, unless the
 * argument is a constant word.
 */
#include "src/coding/checker/ValueStatementHandler.h"

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/checker/StatementForms.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace lang = language;

std::string_view ValueStatementHandler::Keyword() const {
    return lang::ValueKeyword;
}

FormVerdict ValueStatementHandler::Judge(std::string_view trimmed) const {
    return StatementForms::Value(trimmed, &StatementHandler::IsArithmetic);
}

std::string ValueStatementHandler::MessageFor(const FormVerdict& verdict) const {
    // A lone keyword and a missing argument both fall to the default text, while a bare name and a
    // failed expression test are worded apart.
    switch (verdict.issue) {
        case FormIssue::Misuse:
            return TextRules::Concat(
                {lang::UnknownStatementPrefix, verdict.detail, lang::UnknownStatementSuffix});
        case FormIssue::BareName:
            return std::string(lang::ValueHandlerNameMessage);
        case FormIssue::NotExpression:
            return TextRules::Concat({lang::NotExpressionPrefix, verdict.detail, lang::NotExpressionSuffix});
        default:
            return std::string(lang::ValueHandlerMissingMessage);
    }
}

}  // namespace brenloch
