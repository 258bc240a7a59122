/*
 * Sets up the counted header's handler by passing its keyword, claiming test and rule to the base.
 */
#include "src/coding/checker/handlers/BlockHeaderHandler.h"

#include "src/coding/checker/rules/StatementRules.h"
#include "src/coding/language/CodingLanguage.h"

namespace brenloch {

namespace lang = language;

// IsHeaderLike also claims continuation lines, so that they get a header message of their own.
BlockHeaderHandler::BlockHeaderHandler()
    : StatementHandler(lang::BlockKeyword, &StatementForms::IsHeaderLike,
                       StatementRules::Header(LanguagePatterns::Id::HeaderCount,
                                              {lang::HeaderContinuationMessage, lang::HeaderMismatchMessage,
                                               lang::HeaderBadCountMessage, lang::HeaderCountMessage})) {}

}  // namespace brenloch
