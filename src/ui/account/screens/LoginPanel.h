#pragma once

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/ui/account/panels/MessagePanel.h"

namespace brenloch {

// Password sign-in. The password is sent as typed and emptied once the panel is hidden.
class LoginPanel : public MessagePanel {
public:
    ENGINE_REFLECTED(LoginPanel);

    void Awake() override;
    void Submit();
    void Clear();
    void SetHintVisible(bool visible);

    engine::Ref<engine::TMP_InputField> userNameInput;
    engine::Ref<engine::TMP_InputField> passwordInput;
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::Button> codeSignInButton;
    engine::Ref<engine::Button> backButton;
    // Shown after a sign-in refused with the confirmation code.
    engine::Ref<engine::GameObject> hintObject;

    engine::MulticastEvent<std::string, std::string> Submitted;
    engine::MulticastEvent<> CodeSignInChosen;
    engine::MulticastEvent<> Back;

protected:
    void OnAfterHidden() override;
};

}  // namespace brenloch
