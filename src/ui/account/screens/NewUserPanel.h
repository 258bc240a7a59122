/*
 * Declares a form panel that turns three inputs into one CreateUserRequest and raises it as an
 * event. A second button raises Back, so the owner decides what follows either choice.
 */
#pragma once

#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/ui/account/api/CreateUserRequest.h"
#include "src/ui/account/panels/MessagePanel.h"

namespace brenloch {

// Asks for a new user's two names and number.
class NewUserPanel : public MessagePanel {
public:
    ENGINE_REFLECTED(NewUserPanel);

    void Awake() override;
    void Submit();

    engine::Ref<engine::TMP_InputField> firstInput;
    engine::Ref<engine::TMP_InputField> secondInput;
    engine::Ref<engine::TMP_InputField> numberInput;
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::Button> backButton;

    // Submit does not filter its input, so a listener has to expect empty texts.
    engine::MulticastEvent<CreateUserRequest> Submitted;
    engine::MulticastEvent<> Back;
};

}  // namespace brenloch
