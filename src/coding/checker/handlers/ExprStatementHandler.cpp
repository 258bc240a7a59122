/*
 * Sets up the expression statement's handler by passing its keyword, claiming test and rule to the
 * base.
 */
#include "src/coding/checker/handlers/ExprStatementHandler.h"

#include "src/coding/checker/rules/StatementRules.h"
#include "src/coding/language/CodingLanguage.h"

namespace brenloch {

namespace lang = language;

// Opening also claims statements that match the misuse pattern, so they can be reported as misuse
// here. The missing-argument text fills two places of the message table, and changing one leaves
// the other as it was.
ExprStatementHandler::ExprStatementHandler()
    : StatementHandler(lang::ExprKeyword,
                       StatementForms::Opening(lang::ExprKeyword, lang::ExprKeywordSpaced,
                                               LanguagePatterns::Id::ExprMisuse),
                       StatementRules::Expr(&StatementHandler::IsArithmetic,
                                            {lang::ExprHandlerMissingMessage,
                                             {lang::UnknownStatementPrefix, lang::UnknownStatementSuffix},
                                             lang::ExprHandlerMissingMessage,
                                             lang::ExprHandlerNameMessage,
                                             {lang::NotExpressionPrefix, lang::NotExpressionSuffix}})) {}

}  // namespace brenloch
