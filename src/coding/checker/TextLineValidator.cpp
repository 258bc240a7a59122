/*
 * Claims, judges and words text statements for the line checker, writing to the debug log on the
 * way. The form rule is StatementForms::Text, which asks only for a non-blank argument and no
 * misuse.
 */
#include "src/coding/checker/TextLineValidator.h"

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/LanguagePatterns.h"
#include "src/coding/checker/StatementForms.h"
#include "src/coding/language/TextRules.h"
#include "platform/core/app/Debug.h"

namespace brenloch {

namespace lang = language;

std::string_view TextLineValidator::Name() const {
    return lang::TextKeyword;
}

bool TextLineValidator::CanHandle(std::string_view statement) const {
    std::string_view t = TextRules::Trim(statement);
    // Logged ahead of the test, so statements that this validator turns down show up as well.
    engine::Debug::Log(t);
    return t.starts_with(lang::TextKeyword) || t.starts_with(lang::TextKeywordSpaced);
}

FormVerdict TextLineValidator::Judge(std::string_view trimmed) const {
    engine::Debug::Log(TextRules::Concat({lang::TextLogPrefix, trimmed}));
    return StatementForms::Text(trimmed);
}

std::string TextLineValidator::MessageFor(const FormVerdict& verdict) const {
    // Text reports either Misuse or MissingArgument, so whatever is not a misuse is a missing
    // argument.
    if (verdict.issue == FormIssue::Misuse) {
        return TextRules::Concat({lang::UnknownNamePrefix, verdict.detail, lang::UnknownNameSuffix});
    }
    return std::string(lang::TextMissingMessage);
}

}  // namespace brenloch
