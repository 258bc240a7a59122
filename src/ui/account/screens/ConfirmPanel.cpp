/*
 * Shows a yes-or-no question and hands the answer back through a task. Ask opens the panel and
 * creates the pending result; either button completes it through Answer.
 */
#include "src/ui/account/screens/ConfirmPanel.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void ConfirmPanel::Reflect(engine::TypeBuilder<ConfirmPanel>& type) {
    type.Inherits<MessagePanel>()
        .Field("questionText", &ConfirmPanel::questionText)
        .Field("yesButton", &ConfirmPanel::yesButton)
        .Field("noButton", &ConfirmPanel::noButton)
        .Method("Answer", &ConfirmPanel::Answer);
}
ENGINE_REFLECTION(ConfirmPanel);

void ConfirmPanel::Awake() {
    MessagePanel::Awake();
    CallOnClick(yesButton, {*this, [this] { Answer(true); }});
    CallOnClick(noButton, {*this, [this] { Answer(false); }});
}

engine::Task<bool> ConfirmPanel::Ask(std::string question) {
    // Completes the earlier question first, since replacing pending_ would otherwise leave its
    // caller waiting.
    if (pending_ != nullptr)
        pending_->TrySetResult(false);
    pending_ = std::make_shared<engine::TaskCompletionSource<bool>>();
    if (questionText != nullptr)
        questionText->SetText(std::move(question));
    Show();
    return pending_->task();
}

// Hides before setting the result: if the waiting caller asks again at once, a later Hide would
// close the new question. The source stays in pending_ afterwards, so TrySetResult lets a second
// click pass without effect.
void ConfirmPanel::Answer(bool value) {
    Hide();
    if (pending_ != nullptr)
        pending_->TrySetResult(value);
}

}  // namespace brenloch
