/*
 * Lets a caller await a user's yes or no as a task instead of listening to button events.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/async/Task.h"
#include "platform/core/async/TaskCompletionSource.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/controls/Button.h"
#include "src/ui/account/panels/MessagePanel.h"

namespace brenloch {

// A yes-or-no question. A new question answers a pending one with no.
class ConfirmPanel : public MessagePanel {
public:
    ENGINE_REFLECTED(ConfirmPanel);

    void Awake() override;
    // The task completes through Answer or through the next Ask. Hide alone leaves it waiting, so
    // close an open question with Answer.
    engine::Task<bool> Ask(std::string question);
    void Answer(bool value);

    engine::Ref<engine::TMP_Text> questionText;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;

private:
    // Null until the first question; afterwards it keeps the latest one, even once answered.
    std::shared_ptr<engine::TaskCompletionSource<bool>> pending_;
};

}  // namespace brenloch
