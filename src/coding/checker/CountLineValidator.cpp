/*
 * Claims count statements, the variant keyword included, and turns the verdict of
 * StatementForms::Count into a message for the player.
 */
#include "src/coding/checker/CountLineValidator.h"

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/LanguagePatterns.h"
#include "src/coding/checker/StatementForms.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace lang = language;

std::string_view CountLineValidator::Name() const {
    return lang::CountKeyword;
}

// The variant is accepted here so that it reaches Judge and can get its own message; refused, it
// could end up reported as an unknown name.
bool CountLineValidator::CanHandle(std::string_view statement) const {
    std::string_view t = TextRules::Trim(statement);
    return t.starts_with(lang::CountKeyword) || t.starts_with(lang::CountKeywordVariant);
}

FormVerdict CountLineValidator::Judge(std::string_view trimmed) const {
    return StatementForms::Count(trimmed);
}

std::string CountLineValidator::MessageFor(const FormVerdict& verdict) const {
    switch (verdict.issue) {
        case FormIssue::Variant:
            return std::string(lang::CountVariantMessage);
        case FormIssue::Misuse:
            return TextRules::Concat({lang::CountMisusePrefix, verdict.detail, lang::CountMisuseSuffix});
        case FormIssue::NotInteger:
            return std::string(lang::CountNotIntegerMessage);
        // An issue without a case of its own is reported as a missing count.
        default:
            return std::string(lang::CountMissingMessage);
    }
}

}  // namespace brenloch
