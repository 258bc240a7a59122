/*
 * Holds the typing position and timer and edits the field's text for the derived actions.
 * FindField has to succeed before the methods that touch the field; StartTyping then sets the
 * position, CharacterDue adds up frame time and TypeNextCharacter inserts one character. Insertion
 * decodes the UTF-8 text and encodes it again, so positions count code points, not bytes.
 */
#include "src/coding/actions/typing/TypingAction.h"

#include <algorithm>

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/text/Utf8.h"
#include "platform/ui/controls/TMP_InputField.h"

namespace brenloch {

void TypingAction::Reflect(engine::TypeBuilder<TypingAction>& type) {
    type.Field("gameObject", &TypingAction::gameObject)
        .Field("text", &TypingAction::text)
        .Field("delay", &TypingAction::delay)
        .Field("finishEvent", &TypingAction::finishEvent);
}
ENGINE_REFLECTION(TypingAction);

void TypingAction::Reset() {
    gameObject = {};
    text = {};
    delay = kDefaultDelay;
    finishEvent = {};
}

bool TypingAction::FindField() {
    const engine::Ref<engine::GameObject> target = fsm().GetOwnerDefaultTarget(gameObject);
    field_ = target != nullptr ? target->GetComponent<engine::TMP_InputField>() : nullptr;
    if (field_ == nullptr)
        Finish();
    return field_ != nullptr;
}

void TypingAction::FocusField() {
    field_->ActivateInputField();
    field_->Select();
}

std::u32string TypingAction::Typed() const {
    return engine::Utf8::Decode(text.Value());
}

void TypingAction::StartTyping(int position) {
    insertAt_ = position;
    index_ = 0;
    timer_ = 0.0f;
}

bool TypingAction::CharacterDue() {
    timer_ += engine::Time::deltaTime();
    return timer_ >= delay.Value();
}

void TypingAction::TypeNextCharacter(const std::u32string& typed) {
    // The caller must stop at the end of `typed`: at an index equal to its size substr gives an
    // empty string, beyond it substr throws.
    InsertAtCursor(engine::Utf8::Encode(typed.substr(static_cast<std::size_t>(index_), 1)));
    ++index_;
    // Time beyond the delay is dropped: with a delay of 0.05 and frames of 0.02 seconds a
    // character is due at 0.06, and the next one three frames later.
    timer_ = 0.0f;
}

void TypingAction::InsertAtCursor(std::string_view inserted) {
    std::u32string current = engine::Utf8::Decode(field_->text());
    const std::u32string added = engine::Utf8::Decode(inserted);
    // Inserting at a position behind the end would throw.
    insertAt_ = std::clamp(insertAt_, 0, static_cast<int>(current.size()));
    current.insert(static_cast<std::size_t>(insertAt_), added);
    insertAt_ += static_cast<int>(added.size());
    field_->SetText(engine::Utf8::Encode(current));
}

void TypingAction::AppendText(std::string_view appended) {
    field_->SetText(field_->text() + std::string(appended));
}

void TypingAction::FinishTyping() {
    fsm().Event(finishEvent);
    Finish();
}

}  // namespace brenloch
