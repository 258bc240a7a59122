/*
 * Sets up the count statement's handler by passing its keyword, claiming test and rule to the
 * base.
 */
#include "src/coding/checker/handlers/CountStatementHandler.h"

#include "src/coding/checker/rules/StatementRules.h"
#include "src/coding/language/CodingLanguage.h"

namespace brenloch {

namespace lang = language;

// BeginsCount claims the variant spelling too, so that it can be answered with its own message.
CountStatementHandler::CountStatementHandler()
    : StatementHandler(
          lang::CountKeyword, &StatementForms::BeginsCount,
          StatementRules::Count({lang::CountHandlerVariantMessage,
                                 {lang::CountHandlerMisusePrefix, lang::CountHandlerMisuseSuffix},
                                 lang::CountHandlerMissingMessage,
                                 lang::CountHandlerNotIntegerMessage})) {}

}  // namespace brenloch
