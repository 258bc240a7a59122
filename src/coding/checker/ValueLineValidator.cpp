/*
 * Claims, judges and words value statements for the line checker. It shares StatementForms::Value
 * with the block validator but passes a test that accepts any argument, so the form rule alone
 * decides.
 */
#include "src/coding/checker/ValueLineValidator.h"

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/LanguagePatterns.h"
#include "src/coding/checker/StatementForms.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace lang = language;

namespace {

// The checker computes or keeps any argument that is not a bare name.
bool AnyArgument(std::string_view) {
    // Value turns bare names down before it calls this test, so accepting everything does not let
    // them in. NotExpression can therefore not arise here, and MessageFor has no case for it.
    return true;
}

}  // namespace

std::string_view ValueLineValidator::Name() const {
    return lang::ValueKeyword;
}

bool ValueLineValidator::CanHandle(std::string_view statement) const {
    std::string_view t = TextRules::Trim(statement);
    return t.starts_with(lang::ValueKeyword) || t.starts_with(lang::ValueKeywordSpaced);
}

FormVerdict ValueLineValidator::Judge(std::string_view trimmed) const {
    return StatementForms::Value(trimmed, &AnyArgument);
}

std::string ValueLineValidator::MessageFor(const FormVerdict& verdict) const {
    switch (verdict.issue) {
        case FormIssue::KeywordAlone:
            return std::string(lang::ValueAloneMessage);
        case FormIssue::Misuse:
            return TextRules::Concat({lang::UnknownNamePrefix, verdict.detail, lang::UnknownNameSuffix});
        // Covers a bare name and a missing argument with one text.
        default:
            return std::string(lang::ValueBadMessage);
    }
}

}  // namespace brenloch
