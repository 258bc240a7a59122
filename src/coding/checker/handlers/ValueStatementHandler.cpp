/*
 * Sets up the value statement's handler by passing its keyword, claiming test and rule to the
 * base.
 */
#include "src/coding/checker/handlers/ValueStatementHandler.h"

#include "src/coding/checker/rules/StatementRules.h"
#include "src/coding/language/CodingLanguage.h"

namespace brenloch {

namespace lang = language;

// Opening claims the lone keyword, the keyword with its space and misuses of it. IsArithmetic is
// asked only about arguments that are neither constant words nor bare names, since
// StatementForms::Value settles those first.
ValueStatementHandler::ValueStatementHandler()
    : StatementHandler(lang::ValueKeyword,
                       StatementForms::Opening(lang::ValueKeyword, lang::ValueKeywordSpaced,
                                               LanguagePatterns::Id::ValueMisuse),
                       StatementRules::Value(&StatementHandler::IsArithmetic,
                                             {lang::ValueHandlerMissingMessage,
                                              {lang::UnknownStatementPrefix, lang::UnknownStatementSuffix},
                                              lang::ValueHandlerMissingMessage,
                                              lang::ValueHandlerNameMessage,
                                              {lang::NotExpressionPrefix, lang::NotExpressionSuffix}})) {}

}  // namespace brenloch
