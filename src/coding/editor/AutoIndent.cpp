/*
 * Repeats the indentation of the line just ended when the user types a newline. It listens to the
 * editor's input field while enabled, and compares each new text with the last one it saw to tell
 * typing from deleting. Both the field and that last text must stay in step, or a later change is
 * misjudged.
 */
#include "src/coding/editor/AutoIndent.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/text/Utf8.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/CodeEditor.h"

namespace brenloch {

void AutoIndent::Reflect(engine::TypeBuilder<AutoIndent>& type) {
    type.Field("editor", &AutoIndent::editor);
}
ENGINE_REFLECTION(AutoIndent);

void AutoIndent::Start() {
    if (editor == nullptr)
        editor = GetComponent<CodeEditor>();
    Subscribe();
}

// Start and OnEnable both subscribe, as the editor may be unset until Start looks it up.
void AutoIndent::OnEnable() {
    Subscribe();
}

void AutoIndent::OnDisable() {
    if (listener_ >= 0 && editor != nullptr && editor->inputField != nullptr)
        editor->inputField->onValueChanged().RemoveListener(listener_);
    // A negative id means not subscribed, which lets the next OnEnable subscribe again.
    listener_ = -1;
}

void AutoIndent::Subscribe() {
    // Stops a second subscription, which would indent each new line twice.
    if (listener_ >= 0 || editor == nullptr || editor->inputField == nullptr)
        return;
    listener_ = editor->inputField->onValueChanged().AddListener(
        *this, [this](const std::string& text) { OnTextChanged(text); });
}

void AutoIndent::OnTextChanged(const std::string& newText) {
    engine::TMP_InputField& field = *editor->inputField;
    const int caret = field.caretPosition();
    // The caret is used as an index into decoded characters, so multi-byte text does not shift it.
    const std::u32string text = engine::Utf8::Decode(newText);
    const bool added = engine::Utf8::Length(lastText_) < text.size();
    // Needs a newline just before the caret and at least one character before that, so caret - 2
    // below cannot go negative.
    if (caret < 2 || !field.isEditedByInput() || !added || caret > static_cast<int>(text.size()) ||
        text[static_cast<std::size_t>(caret - 1)] != U'\n') {
        lastText_ = newText;
        return;
    }
    // Starts before the new newline to find the one opening the ended line. For "  ab\n" with the
    // caret at 5 there is none, so the line starts at 0, the indent is two spaces and the caret
    // ends at 7.
    const std::size_t before = text.rfind(U'\n', static_cast<std::size_t>(caret - 2));
    const std::size_t lineStart = before == std::u32string::npos ? 0 : before + 1;
    const std::size_t indentEnd = text.find_first_not_of(U" \t", lineStart);
    const std::u32string indent =
        text.substr(lineStart, (indentEnd == std::u32string::npos ? text.size() : indentEnd) - lineStart);
    if (!indent.empty()) {
        std::u32string indented = text;
        indented.insert(static_cast<std::size_t>(caret), indent);
        // Stored before SetText, so if that raises the change event, the nested call sees no added
        // text and stops.
        lastText_ = engine::Utf8::Encode(indented);
        field.SetText(lastText_);
        field.SetCaretPosition(caret + static_cast<int>(indent.size()));
    }
    lastText_ = field.text();
}

}  // namespace brenloch
