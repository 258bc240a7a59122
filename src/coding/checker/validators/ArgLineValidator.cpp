/*
 * Sets up the argument statement from its form, a recognizer for both keyword forms and two
 * messages, with the missing-argument one as fallback.
 */
#include "src/coding/checker/validators/ArgLineValidator.h"

#include "src/coding/checker/rules/StatementForms.h"
#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace lang = language;

namespace {

// Only the beginning is compared, in any letter case, so longer words that start with a keyword
// are claimed too.
bool BeginsArg(std::string_view t) {
    return TextRules::StartsWithIgnoringCase(t, lang::ArgKeyword) ||
           TextRules::StartsWithIgnoringCase(t, lang::ArgKeywordVariant);
}

}  // namespace

ArgLineValidator::ArgLineValidator()
    : LineValidator(lang::ArgKeyword, &BeginsArg,
                    {&StatementForms::Arg,
                     lang::ArgMissingMessage,
                     {{FormIssue::ConstantWord, lang::ArgConstantMessage}}}) {}

}  // namespace brenloch
