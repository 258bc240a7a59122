#pragma once

#include <string>

#include "platform/core/object/Ref.h"
#include "platform/ui/controls/TMP_InputField.h"

namespace brenloch {

// What the account forms read from their fields.
struct FieldText {
    // The field's text without surrounding white space; empty without a field.
    static std::string Trimmed(const engine::Ref<engine::TMP_InputField>& field);
    // The field's text as typed; empty without a field.
    static std::string Raw(const engine::Ref<engine::TMP_InputField>& field);
    // The field's whole number (see DigitText::ParseInt); 0 without a field.
    static int Number(const engine::Ref<engine::TMP_InputField>& field);
};

}  // namespace brenloch
