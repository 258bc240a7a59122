/*
 * Sets up the count statement from the shared recognizer, form and messages.
 */
#include "src/coding/checker/validators/CountLineValidator.h"

#include "src/coding/checker/rules/StatementRules.h"
#include "src/coding/language/CodingLanguage.h"

namespace brenloch {

namespace lang = language;

// Messages go by position. The misuse one is a prefix and suffix that enclose the misused word,
// and the missing one is the fallback.
CountLineValidator::CountLineValidator()
    : LineValidator(lang::CountKeyword, &StatementForms::BeginsCount,
                    StatementRules::Count({lang::CountVariantMessage,
                                           {lang::CountMisusePrefix, lang::CountMisuseSuffix},
                                           lang::CountMissingMessage,
                                           lang::CountNotIntegerMessage})) {}

}  // namespace brenloch
