/*
 * Judges a count statement with StatementForms::Count, the same form check that CountLineValidator
 * uses, but words the issues with the handler's own messages. A change to that check therefore
 * reaches both classes.
 */
#include "src/coding/checker/CountStatementHandler.h"

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/checker/StatementForms.h"
#include "src/coding/language/TextRules.h"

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
            // Only this message uses the verdict's detail, set between two fixed parts.
            return TextRules::Concat(
                {lang::CountHandlerMisusePrefix, verdict.detail, lang::CountHandlerMisuseSuffix});
        case FormIssue::NotInteger:
            return std::string(lang::CountHandlerNotIntegerMessage);
        default:
            return std::string(lang::CountHandlerMissingMessage);
    }
}

}  // namespace brenloch
