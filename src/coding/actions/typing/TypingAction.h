#pragma once

#include <string>
#include <string_view>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"
#include "src/coding/editor/EditorMarkup.h"

namespace engine {
class TMP_InputField;
}

namespace brenloch {

// Base of the actions that type a text into the TMP_InputField of `gameObject` as a person would: it
// finds the field on entry (finishing at once, without the event, when there is none) and keeps the
// typing position: how many characters are typed (index), where the next goes (insertAt, kept within
// the field's text should the text be shortened meanwhile) and the time since the last one. Every
// character rebuilds the field's text through its setter, so its listeners see each one.
class TypingAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(TypingAction);

    static constexpr std::string_view kLineBreakText = editor::LineBreak;
    static constexpr float kDefaultDelay = 0.05f;

    engine::FsmOwnerDefault gameObject;
    engine::FsmString text;
    engine::FsmFloat delay;
    engine::FsmEvent finishEvent;

    void Reset() override;

protected:
    // Takes the target's field; without one the action finishes and false is returned.
    bool FindField();
    // Activates and selects the field.
    void FocusField();
    const engine::Ref<engine::TMP_InputField>& field() const { return field_; }
    bool hasField() const { return field_ != nullptr; }

    // The text to type, in code points.
    std::u32string Typed() const;
    // Starts typing from the first character, inserting at `position`.
    void StartTyping(int position);
    // Adds the frame's time; whether the delay since the last character has passed.
    bool CharacterDue();
    // Inserts the next character of `typed` at insertAt and moves on; the timer starts again from 0.
    void TypeNextCharacter(const std::u32string& typed);
    // Inserts `inserted` at insertAt and moves insertAt behind it.
    void InsertAtCursor(std::string_view inserted);
    void AppendText(std::string_view appended);
    int index() const { return index_; }
    int insertAt() const { return insertAt_; }
    void SetInsertAt(int position) { insertAt_ = position; }
    void RestartTimer() { timer_ = 0.0f; }
    // Sends finishEvent (when set) and finishes.
    void FinishTyping();

private:
    engine::Ref<engine::TMP_InputField> field_;
    int index_ = 0;
    float timer_ = 0.0f;
    int insertAt_ = 0;
};

}  // namespace brenloch
