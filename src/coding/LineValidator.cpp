/*
 * Answers the bare-name question by forwarding the text unchanged to StatementForms.
 */
#include "coding/LineValidator.h"

#include "coding/StatementForms.h"

namespace brenloch {

bool LineValidator::IsBareName(std::string_view text) {
    return StatementForms::IsBareName(text);
}

}  // namespace brenloch
