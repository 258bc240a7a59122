/*
 * Sets up the call statement's handler by passing its name, claiming test and rule to the base.
 */
#include "src/coding/checker/handlers/CallStatementHandler.h"

#include "src/coding/checker/rules/StatementRules.h"
#include "src/coding/language/CodingLanguage.h"

namespace brenloch {

namespace lang = language;

// BeginsCall looks only at the opening text; brackets are left to the rule.
CallStatementHandler::CallStatementHandler()
    : StatementHandler(
          lang::CallHandlerName, &StatementForms::BeginsCall,
          StatementRules::Call({lang::CallHandlerForbiddenMessage, lang::CallHandlerNoOpenMessage,
                                lang::CallHandlerNoCloseMessage, lang::CallHandlerArgumentsMessage})) {}

}  // namespace brenloch
