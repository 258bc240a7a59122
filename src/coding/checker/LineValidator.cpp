/*
 * Hands line validators the bare-name test that the form rules use.
 */
#include "src/coding/checker/LineValidator.h"

#include "src/coding/checker/StatementForms.h"

namespace brenloch {

bool LineValidator::IsBareName(std::string_view text) {
    return StatementForms::IsBareName(text);
}

}  // namespace brenloch
