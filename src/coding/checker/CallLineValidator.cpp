/*
 * Recognises a call statement by the keyword it starts with, leaves its form to
 * StatementForms::Call and words the verdict's issue as a message for the player.
 */
#include "src/coding/checker/CallLineValidator.h"

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/LanguagePatterns.h"
#include "src/coding/checker/StatementForms.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace lang = language;

std::string_view CallLineValidator::Name() const {
    return lang::CallKeyword;
}

// Only the start of the trimmed text is compared, so a malformed call is still accepted here and
// gets its message through Judge and MessageFor.
bool CallLineValidator::CanHandle(std::string_view statement) const {
    return TextRules::Trim(statement).starts_with(lang::CallKeyword);
}

FormVerdict CallLineValidator::Judge(std::string_view trimmed) const {
    return StatementForms::Call(trimmed, false);
}

std::string CallLineValidator::MessageFor(const FormVerdict& verdict) const {
    switch (verdict.issue) {
        case FormIssue::NoOpen:
            return std::string(lang::CallNoOpenMessage);
        case FormIssue::NoClose:
            return std::string(lang::CallNoCloseMessage);
        default:
            return std::string(lang::CallForbiddenMessage);
    }
}

}  // namespace brenloch
