/*
 * Sets up the value statement with the shared form, but with an argument test that accepts
 * everything, where the expression statement passes a real one.
 */
#include "src/coding/checker/validators/ValueLineValidator.h"

#include "src/coding/checker/rules/StatementRules.h"
#include "src/coding/language/CodingLanguage.h"

namespace brenloch {

namespace lang = language;

namespace {

// The checker computes or keeps any argument that is not a bare name.
bool AnyArgument(std::string_view) {
    return true;
}

}  // namespace

// One message serves a missing argument, a bare name and a non-expression, so these read the same
// to the player. Only the keyword alone and a misused word are worded apart.
ValueLineValidator::ValueLineValidator()
    : LineValidator(lang::ValueKeyword,
                    StatementForms::StartsWithAny({lang::ValueKeyword, lang::ValueKeywordSpaced}),
                    StatementRules::Value(&AnyArgument, {lang::ValueAloneMessage,
                                                         {lang::UnknownNamePrefix, lang::UnknownNameSuffix},
                                                         lang::ValueBadMessage,
                                                         lang::ValueBadMessage,
                                                         lang::ValueBadMessage})) {}

}  // namespace brenloch
