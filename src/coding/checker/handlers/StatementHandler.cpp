/*
 * Holds the expression test that the expression and value handlers pass to their rules.
 */
#include "src/coding/checker/handlers/StatementHandler.h"

#include "src/coding/language/LanguagePatterns.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

bool StatementHandler::IsArithmetic(std::string_view text) {
    using Id = LanguagePatterns::Id;
    std::string_view trimmed = TextRules::Trim(text);
    // The exclude pattern has a veto: text matching both patterns is no expression.
    return !LanguagePatterns::Matches(Id::ExprExclude, trimmed) &&
           LanguagePatterns::Matches(Id::ExprCheck, trimmed);
}

}  // namespace brenloch
