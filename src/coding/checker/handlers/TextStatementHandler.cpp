/*
 * Sets up the text statement's handler by passing its keyword, claiming test and rule to the base.
 */
#include "src/coding/checker/handlers/TextStatementHandler.h"

#include "src/coding/checker/rules/StatementRules.h"
#include "src/coding/language/CodingLanguage.h"

namespace brenloch {

namespace lang = language;

// The misuse pattern helps to claim statements, so a misused keyword is answered here rather than
// passed on.
TextStatementHandler::TextStatementHandler()
    : StatementHandler(lang::TextKeyword,
                       StatementForms::Opening(lang::TextKeyword, lang::TextKeywordSpaced,
                                               LanguagePatterns::Id::TextMisuse),
                       StatementRules::Text({{lang::UnknownStatementPrefix, lang::UnknownStatementSuffix},
                                             lang::TextHandlerMissingMessage})) {}

}  // namespace brenloch
