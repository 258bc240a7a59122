#pragma once

#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/ui/account/api/LoginUser.h"
#include "src/ui/account/panels/MessagePanel.h"

namespace brenloch {

// Greets the signed-in user by name before the start screen. The names are emptied once it is hidden.
class WelcomePanel : public MessagePanel {
public:
    ENGINE_REFLECTED(WelcomePanel);

    void Awake() override;
    void ShowUser(const LoginUser& user);
    void Clear();

    engine::Ref<engine::TMP_InputField> firstNameField;
    engine::Ref<engine::TMP_InputField> secondNameField;
    engine::Ref<engine::Button> continueButton;

    engine::MulticastEvent<> Continue;

protected:
    void OnAfterHidden() override;
};

}  // namespace brenloch
