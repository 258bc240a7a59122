/*
 * Gives the block validator's text statement its keyword, form check and messages, using the same
 * rule as the line validator but other wording.
 */
#include "src/coding/checker/TextStatementHandler.h"

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/checker/StatementForms.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace lang = language;

std::string_view TextStatementHandler::Keyword() const {
    return lang::TextKeyword;
}

FormVerdict TextStatementHandler::Judge(std::string_view trimmed) const {
    return StatementForms::Text(trimmed);
}

std::string TextStatementHandler::MessageFor(const FormVerdict& verdict) const {
    // Only Misuse carries a word to quote; the one other issue Text reports is a missing argument.
    if (verdict.issue == FormIssue::Misuse) {
        return TextRules::Concat(
            {lang::UnknownStatementPrefix, verdict.detail, lang::UnknownStatementSuffix});
    }
    return std::string(lang::TextHandlerMissingMessage);
}

}  // namespace brenloch
