/*
 * Claims a line by the Header pattern and has StatementForms::Header judge it with the same
 * pattern, then words the issue found as a message.
 */
#include "src/coding/checker/BlockLineValidator.h"

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/LanguagePatterns.h"
#include "src/coding/checker/StatementForms.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace lang = language;

std::string_view BlockLineValidator::Name() const {
    return lang::BlockKeyword;
}

bool BlockLineValidator::CanHandle(std::string_view statement) const {
    // A change to this pattern affects both which lines are claimed here and how Judge treats
    // them.
    return LanguagePatterns::Matches(LanguagePatterns::Id::Header, TextRules::Trim(statement));
}

FormVerdict BlockLineValidator::Judge(std::string_view trimmed) const {
    return StatementForms::Header(trimmed, LanguagePatterns::Get(LanguagePatterns::Id::Header));
}

std::string BlockLineValidator::MessageFor(const FormVerdict& verdict) const {
    switch (verdict.issue) {
        case FormIssue::Continuation:
            return std::string(lang::ContinuationMessage);
        case FormIssue::BadCount:
            return std::string(lang::BadCountMessage);
        case FormIssue::NotInteger:
            return std::string(lang::HeaderNotIntegerMessage);
        // Takes the issues not listed above, so each failed verdict has a message.
        default:
            return std::string(lang::HeaderShapeMessage);
    }
}

}  // namespace brenloch
