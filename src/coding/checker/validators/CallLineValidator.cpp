/*
 * Sets up the call statement with its three messages, the forbidden-text one serving as fallback.
 */
#include "src/coding/checker/validators/CallLineValidator.h"

#include "src/coding/checker/rules/StatementRules.h"
#include "src/coding/language/CodingLanguage.h"

namespace brenloch {

namespace lang = language;

// The empty optional lets the brackets hold arguments.
CallLineValidator::CallLineValidator()
    : LineValidator(lang::CallKeyword, &StatementForms::BeginsCall,
                    StatementRules::Call({lang::CallForbiddenMessage, lang::CallNoOpenMessage,
                                          lang::CallNoCloseMessage, std::nullopt})) {}

}  // namespace brenloch
