/*
 * Sets up the call statement's handler entirely through its base constructor: a name, a test and a
 * rule with its messages.
 */
#include "src/coding/checker/CallStatementHandler.h"

#include "src/coding/checker/StatementRules.h"
#include "src/coding/language/CodingLanguage.h"

namespace brenloch {

namespace lang = language;

// The four messages are matched by position: forbidden, no open, no close, arguments. Swapping two
// would report the wrong problem.
CallStatementHandler::CallStatementHandler()
    : StatementHandler(
          lang::CallHandlerName, &StatementForms::BeginsCall,
          StatementRules::Call({lang::CallHandlerForbiddenMessage, lang::CallHandlerNoOpenMessage,
                                lang::CallHandlerNoCloseMessage, lang::CallHandlerArgumentsMessage})) {}

}  // namespace brenloch
