/*
 * Gives a token its log form by filling TokenFormat twice, kind first and text second: a plus sign
 * becomes "Operator:+".
 */
#include "src/coding/language/ExprToken.h"

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {
namespace {

std::string_view KindName(ExprTokenKind kind) {
    switch (kind) {
        case ExprTokenKind::Number:
            return "Number";
        case ExprTokenKind::Operator:
            return "Operator";
        case ExprTokenKind::LeftParen:
            return "LeftParen";
        case ExprTokenKind::RightParen:
            return "RightParen";
    }
    // Reached when a cast has put a number outside the four enumerators into the kind.
    return "Unknown";
}

}  // namespace

std::string ExprToken::ToString() const {
    return TextRules::FormatWith(TextRules::FormatWith(language::TokenFormat, KindName(kind)), text);
}

}  // namespace brenloch
