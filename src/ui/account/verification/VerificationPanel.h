#pragma once

#include <string>

#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/controls/Button.h"
#include "src/ui/account/panels/MessagePanel.h"
#include "src/ui/account/verification/CodeEntryPanel.h"

namespace brenloch {

// The account panel around the code row: submit (also when the row completes), resend after a countdown
// on unscaled time, back, and a counter line for the number a wrong-code error carries.
class VerificationPanel : public MessagePanel {
public:
    ENGINE_REFLECTED(VerificationPanel);

    void Awake() override;
    void Update() override;

    void StartCooldown(int seconds);
    void ClearCode();
    void SetCounter(int n);
    void Reset();
    void Submit();
    void OnCodeCompleted();

    engine::Ref<CodeEntryPanel> codeEntry;
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::Button> resendButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::TMP_Text> countdownText;
    engine::Ref<engine::TMP_Text> counterText;

    engine::MulticastEvent<std::string> CodeSubmitted;
    engine::MulticastEvent<> ResendRequested;
    engine::MulticastEvent<> Back;

protected:
    void OnAfterHidden() override;

private:
    float resendAt_ = 0.0f;
    int shownSeconds_ = -1;
};

}  // namespace brenloch
