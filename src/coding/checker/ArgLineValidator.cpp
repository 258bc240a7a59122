/*
 * Claims statements that begin with either of two keywords and leaves their form to
 * StatementForms::Arg, whose verdict then selects one of two messages.
 */
#include "src/coding/checker/ArgLineValidator.h"

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/LanguagePatterns.h"
#include "src/coding/checker/StatementForms.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace lang = language;

std::string_view ArgLineValidator::Name() const {
    return lang::ArgKeyword;
}

bool ArgLineValidator::CanHandle(std::string_view statement) const {
    std::string_view t = TextRules::Trim(statement);
    return TextRules::StartsWithIgnoringCase(t, lang::ArgKeyword) ||
           TextRules::StartsWithIgnoringCase(t, lang::ArgKeywordVariant);
}

FormVerdict ArgLineValidator::Judge(std::string_view trimmed) const {
    return StatementForms::Arg(trimmed);
}

std::string ArgLineValidator::MessageFor(const FormVerdict& verdict) const {
    // Every issue but a constant word gets the missing-argument message, so a further FormIssue
    // returned by Arg would be reported that way too.
    return std::string(verdict.issue == FormIssue::ConstantWord ? lang::ArgConstantMessage
                                                                : lang::ArgMissingMessage);
}

}  // namespace brenloch
