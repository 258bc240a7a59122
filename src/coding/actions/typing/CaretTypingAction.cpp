/*
 * Types text into an input field at the caret, one character per due update, and remembers it for
 * the next action of the class. OnEnter focuses the field, fixes the insert point and may add a
 * line break; OnUpdate then types, and records the text only after the last character.
 */
#include "src/coding/actions/typing/CaretTypingAction.h"

#include <algorithm>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/controls/TMP_InputField.h"

namespace brenloch {

void CaretTypingAction::Reflect(engine::TypeBuilder<CaretTypingAction>& type) {
    type.Inherits<TypingAction>();
}
ENGINE_REFLECTION(CaretTypingAction);

void CaretTypingAction::OnEnter() {
    if (!FindField())
        return;
    FocusField();
    StartTyping(field()->caretPosition());
    const std::string& last = LastTyped();
    if (!last.empty() && BreaksAfter(last))
        InsertAtCursor(kLineBreakText);
}

void CaretTypingAction::OnUpdate() {
    if (!hasField() || text.Value().empty())
        return;
    const std::u32string typed = Typed();
    // For "ab", two due updates type the characters and the one after them records and finishes.
    // An action left midway records nothing.
    if (index() < static_cast<int>(typed.size())) {
        if (!CharacterDue())
            return;
        TypeNextCharacter(typed);
        PlaceCaret();
        return;
    }
    LastTyped() = text.Value();
    PlaceCaret();
    FinishTyping();
}

// The match is exact, including case. Entries without a value are skipped, so they don't count as
// an empty text.
bool CaretTypingAction::Lists(const std::vector<engine::FsmString>& list, const std::string& text) {
    return std::any_of(list.begin(), list.end(), [&](const engine::FsmString& entry) {
        return !entry.IsNone() && entry.Value() == text;
    });
}

void CaretTypingAction::PlaceCaret() {
    field()->SetCaretPosition(insertAt());
    field()->ActivateInputField();
}

}  // namespace brenloch
