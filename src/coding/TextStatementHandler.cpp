/*
 * Connects the text form of StatementForms to the handler interface: Judge obtains the verdict,
 * and MessageFor picks its wording.
 */
#include "coding/TextStatementHandler.h"

#include "coding/CodingLanguage.h"
#include "coding/StatementForms.h"
#include "coding/TextRules.h"

namespace brenloch {

namespace lang = language;

std::string_view TextStatementHandler::Keyword() const {
    return lang::TextKeyword;
}

FormVerdict TextStatementHandler::Judge(std::string_view trimmed) const {
    return StatementForms::Text(trimmed);
}

std::string TextStatementHandler::MessageFor(const FormVerdict& verdict) const {
    if (verdict.issue == FormIssue::Misuse) {
        return TextRules::Concat(
            {lang::UnknownStatementPrefix, verdict.detail, lang::UnknownStatementSuffix});
    }
    // Only a misuse quotes the verdict's detail; every other issue shares this fixed message.
    return std::string(lang::TextHandlerMissingMessage);
}

}  // namespace brenloch
