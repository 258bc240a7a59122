/*
 * Compares object and member names without regard to case.
 */
#include "src/coding/checker/rules/ObjectCallCheck.h"

#include "src/coding/language/TextRules.h"

namespace brenloch {

bool ObjectCallCheck::SameName(std::string_view a, std::string_view b) {
    return TextRules::EqualsIgnoringCase(a, b);
}

}  // namespace brenloch
