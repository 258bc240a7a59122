/*
 * Reads form fields with a single null check: Trimmed and Number both start from Raw, so an unset
 * field reaches DigitText as empty text.
 */
#include "src/ui/account/screens/FieldText.h"

#include "src/ui/account/verification/DigitText.h"

namespace brenloch {

std::string FieldText::Trimmed(const engine::Ref<engine::TMP_InputField>& field) {
    return DigitText::Trim(Raw(field));
}

std::string FieldText::Raw(const engine::Ref<engine::TMP_InputField>& field) {
    return field != nullptr ? field->text() : std::string();
}

int FieldText::Number(const engine::Ref<engine::TMP_InputField>& field) {
    return DigitText::ParseInt(Raw(field));
}

}  // namespace brenloch
