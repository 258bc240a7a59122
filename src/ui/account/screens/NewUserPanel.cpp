/*
 * Wires the new-user form: Awake ties the two buttons to Submit and to the Back event, and Submit
 * packs the inputs into one CreateUserRequest for the Submitted listeners. Sending the request is
 * left to them.
 */
#include "src/ui/account/screens/NewUserPanel.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/ui/account/screens/FieldText.h"

namespace brenloch {

void NewUserPanel::Reflect(engine::TypeBuilder<NewUserPanel>& type) {
    type.Inherits<MessagePanel>()
        .Field("firstInput", &NewUserPanel::firstInput)
        .Field("secondInput", &NewUserPanel::secondInput)
        .Field("numberInput", &NewUserPanel::numberInput)
        .Field("submitButton", &NewUserPanel::submitButton)
        .Field("backButton", &NewUserPanel::backButton)
        .Method("Submit", &NewUserPanel::Submit);
}
ENGINE_REFLECTION(NewUserPanel);

void NewUserPanel::Awake() {
    // The override replaces the base Awake, so MessagePanel's own setup runs only through this
    // call.
    MessagePanel::Awake();
    CallOnClick(submitButton, {*this, [this] { Submit(); }});
    CallOnClick(backButton, {*this, [this] { Back.Invoke(); }});
}

void NewUserPanel::Submit() {
    CreateUserRequest request;
    request.firstText = FieldText::Trimmed(firstInput);
    request.secondText = FieldText::Trimmed(secondInput);
    request.number = FieldText::Number(numberInput);
    Submitted.Invoke(request);
}

}  // namespace brenloch
