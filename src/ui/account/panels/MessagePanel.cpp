/*
 * Adds a message line to the scaling panel; without a text object, writing does nothing and
 * reading gives an empty string.
 */
#include "src/ui/account/panels/MessagePanel.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void MessagePanel::Reflect(engine::TypeBuilder<MessagePanel>& type) {
    type.Inherits<ScalePanel>().Field("messageText", &MessagePanel::messageText);
}
ENGINE_REFLECTION(MessagePanel);

void MessagePanel::SetMessage(std::string text) {
    if (messageText != nullptr)
        messageText->SetText(std::move(text));
}

void MessagePanel::ClearMessage() {
    SetMessage({});
}

std::string MessagePanel::message() const {
    return messageText != nullptr ? messageText->text() : std::string();
}

// Runs when the scale-down has finished, not when Hide is called, so the message stays readable
// while the panel shrinks.
void MessagePanel::OnAfterHidden() {
    ClearMessage();
}

}  // namespace brenloch
