/*
 * Sets up the text statement and logs at both stages: the bare trimmed statement when asked to
 * recognize it, and a prefixed line when judging it.
 */
#include "src/coding/checker/validators/TextLineValidator.h"

#include "platform/core/app/Debug.h"
#include "src/coding/checker/rules/StatementRules.h"
#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace lang = language;

namespace {

// Logs before comparing, so statements of other kinds leave a line as well. Unlike a plain test,
// calling it twice is visible in the log.
bool BeginsText(std::string_view t) {
    engine::Debug::Log(t);
    return TextRules::StartsWith(t, lang::TextKeyword) || TextRules::StartsWith(t, lang::TextKeywordSpaced);
}

}  // namespace

TextLineValidator::TextLineValidator()
    : LineValidator(lang::TextKeyword, &BeginsText,
                    StatementRules::Text(
                        {{lang::UnknownNamePrefix, lang::UnknownNameSuffix}, lang::TextMissingMessage})) {}

// Adds only the log line; the verdict is still the base rule's.
FormVerdict TextLineValidator::Judge(std::string_view trimmed) const {
    engine::Debug::Log(TextRules::Concat({lang::TextLogPrefix, trimmed}));
    return LineValidator::Judge(trimmed);
}

}  // namespace brenloch
