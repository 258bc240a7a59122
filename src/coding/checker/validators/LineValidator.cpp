/*
 * Forwards the bare-name test to StatementForms, so validators share one definition.
 */
#include "src/coding/checker/validators/LineValidator.h"

#include "src/coding/checker/rules/StatementForms.h"

namespace brenloch {

bool LineValidator::IsBareName(std::string_view text) {
    return StatementForms::IsBareName(text);
}

}  // namespace brenloch
