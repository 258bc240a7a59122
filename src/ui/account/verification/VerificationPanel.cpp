/*
 * Ties a code row to the submit, resend and back buttons and passes the player's actions on as
 * events. A completed row clicks the submit button, whose click runs Submit and raises
 * CodeSubmitted with the code. The resend countdown is not counted down anywhere: StartCooldown
 * stores an end time, and Update works out the seconds left and touches the controls when that
 * number changes.
 */
#include "src/ui/account/verification/VerificationPanel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void VerificationPanel::Reflect(engine::TypeBuilder<VerificationPanel>& type) {
    type.Inherits<MessagePanel>()
        .Field("codeEntry", &VerificationPanel::codeEntry)
        .Field("submitButton", &VerificationPanel::submitButton)
        .Field("resendButton", &VerificationPanel::resendButton)
        .Field("backButton", &VerificationPanel::backButton)
        .Field("countdownText", &VerificationPanel::countdownText)
        .Field("counterText", &VerificationPanel::counterText)
        .Method("Submit", &VerificationPanel::Submit);
}
ENGINE_REFLECTION(VerificationPanel);

void VerificationPanel::Awake() {
    MessagePanel::Awake();
    CallOnClick(submitButton, {*this, [this] { Submit(); }});
    if (codeEntry != nullptr)
        codeEntry->Completed.Add(*this, [this] { OnCodeCompleted(); });
    CallOnClick(resendButton, {*this, [this] { ResendRequested.Invoke(); }});
    CallOnClick(backButton, {*this, [this] { Back.Invoke(); }});
}

void VerificationPanel::Update() {
    const float remaining = std::max(0.0f, resendAt_ - engine::Time::unscaledTime());
    // Rounded up, so 0.2 s left still shows 1 and the button unlocks only when the whole time has
    // passed.
    const int seconds = static_cast<int>(std::ceil(remaining));
    if (seconds == shownSeconds_)
        return;
    shownSeconds_ = seconds;
    if (resendButton != nullptr)
        resendButton->SetInteractable(seconds == 0);
    if (countdownText != nullptr)
        countdownText->SetText(seconds < 1 ? std::string() : std::to_string(seconds));
}

void VerificationPanel::StartCooldown(int seconds) {
    // The computed count is never -1, so the next Update refreshes the button and the text even if
    // the new number equals the one shown.
    shownSeconds_ = -1;
    resendAt_ = engine::Time::unscaledTime() + static_cast<float>(seconds);
}

void VerificationPanel::ClearCode() {
    if (codeEntry != nullptr)
        codeEntry->Clear();
    if (counterText != nullptr)
        counterText->SetText({});
}

void VerificationPanel::SetCounter(int n) {
    if (counterText != nullptr && n >= 0)
        counterText->SetText(std::to_string(n));
}

// Leaves the resend time alone, so hiding the panel does not shorten the wait.
void VerificationPanel::Reset() {
    ClearMessage();
    ClearCode();
}

void VerificationPanel::OnAfterHidden() {
    Reset();
}

void VerificationPanel::Submit() {
    if (codeEntry != nullptr)
        CodeSubmitted.Invoke(codeEntry->GetCode());
}

void VerificationPanel::OnCodeCompleted() {
    // Going through the button's event instead of calling Submit lets other click listeners run
    // too, and a non-interactable button holds the submit back.
    if (submitButton != nullptr && submitButton->interactable())
        submitButton->onClick().Invoke();
}

}  // namespace brenloch
