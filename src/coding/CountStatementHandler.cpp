/*
 * Adapts the count form of StatementForms to the handler interface. Judge leaves the whole
 * decision to StatementForms::Count, and MessageFor turns the verdict it is given into message
 * text, reading only its issue and detail.
 */
#include "coding/CountStatementHandler.h"

#include "coding/CodingLanguage.h"
#include "coding/StatementForms.h"
#include "coding/TextRules.h"

namespace brenloch {

namespace lang = language;

std::string_view CountStatementHandler::Keyword() const {
    return lang::CountKeyword;
}

FormVerdict CountStatementHandler::Judge(std::string_view trimmed) const {
    return StatementForms::Count(trimmed);
}

std::string CountStatementHandler::MessageFor(const FormVerdict& verdict) const {
    switch (verdict.issue) {
        case FormIssue::Variant:
            return std::string(lang::CountHandlerVariantMessage);
        case FormIssue::Misuse:
            return TextRules::Concat(
                {lang::CountHandlerMisusePrefix, verdict.detail, lang::CountHandlerMisuseSuffix});
        case FormIssue::NotInteger:
            return std::string(lang::CountHandlerNotIntegerMessage);
        // Any issue without a case of its own, including one added to FormIssue later, gets the
        // missing message.
        default:
            return std::string(lang::CountHandlerMissingMessage);
    }
}

}  // namespace brenloch
