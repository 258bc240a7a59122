/*
 * Judges a block header with StatementForms::Header and turns the issue in the verdict into a
 * message. It shares that function with BlockLineValidator but passes the HeaderCount pattern and
 * has its own message texts.
 */
#include "src/coding/checker/BlockHeaderHandler.h"

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/LanguagePatterns.h"
#include "src/coding/checker/StatementForms.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace lang = language;

std::string_view BlockHeaderHandler::Keyword() const {
    return lang::BlockKeyword;
}

FormVerdict BlockHeaderHandler::Judge(std::string_view trimmed) const {
    return StatementForms::Header(trimmed, LanguagePatterns::Get(LanguagePatterns::Id::HeaderCount));
}

std::string BlockHeaderHandler::MessageFor(const FormVerdict& verdict) const {
    switch (verdict.issue) {
        case FormIssue::Continuation:
            return std::string(lang::HeaderContinuationMessage);
        case FormIssue::BadCount:
            return std::string(lang::HeaderBadCountMessage);
        case FormIssue::NotInteger:
            return std::string(lang::HeaderCountMessage);
        // An issue without a case ends here, so a value added to FormIssue gets the mismatch text
        // until it has its own.
        default:
            return std::string(lang::HeaderMismatchMessage);
    }
}

}  // namespace brenloch
