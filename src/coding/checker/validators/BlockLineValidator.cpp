/*
 * Claims a statement by the same header pattern that its form rule is given, so both agree on what
 * a header looks like.
 */
#include "src/coding/checker/validators/BlockLineValidator.h"

#include "src/coding/checker/rules/StatementRules.h"
#include "src/coding/language/CodingLanguage.h"

namespace brenloch {

namespace lang = language;

namespace {

bool IsHeader(std::string_view t) {
    return LanguagePatterns::Matches(LanguagePatterns::Id::Header, t);
}

}  // namespace

// The messages are matched by position: continuation, shape, bad count, not an integer. Shape is
// the fallback.
BlockLineValidator::BlockLineValidator()
    : LineValidator(lang::BlockKeyword, &IsHeader,
                    StatementRules::Header(LanguagePatterns::Id::Header,
                                           {lang::ContinuationMessage, lang::HeaderShapeMessage,
                                            lang::BadCountMessage, lang::HeaderNotIntegerMessage})) {}

}  // namespace brenloch
