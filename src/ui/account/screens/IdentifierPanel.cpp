/*
 * Turns the identifier form's button clicks into events; the panel itself sends nothing and leaves
 * the next step to its listeners.
 */
#include "src/ui/account/screens/IdentifierPanel.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/ui/account/screens/FieldText.h"

namespace brenloch {

void IdentifierPanel::Reflect(engine::TypeBuilder<IdentifierPanel>& type) {
    type.Inherits<MessagePanel>()
        .Field("identifierInput", &IdentifierPanel::identifierInput)
        .Field("submitButton", &IdentifierPanel::submitButton)
        .Field("backButton", &IdentifierPanel::backButton)
        .Method("Submit", &IdentifierPanel::Submit);
}
ENGINE_REFLECTION(IdentifierPanel);

void IdentifierPanel::Awake() {
    // The base must run first, as it records the rest scale and visibility that Show and Hide
    // depend on.
    MessagePanel::Awake();
    CallOnClick(submitButton, {*this, [this] { Submit(); }});
    CallOnClick(backButton, {*this, [this] { Back.Invoke(); }});
}

// Raises the event for an empty field too, so listeners have to check the text.
void IdentifierPanel::Submit() {
    Submitted.Invoke(FieldText::Trimmed(identifierInput));
}

}  // namespace brenloch
