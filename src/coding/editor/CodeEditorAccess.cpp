/*
 * Forwards line reads and writes to a sibling CodeEditor, and answers with fixed defaults when
 * there is none.
 */
#include "src/coding/editor/CodeEditorAccess.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/coding/editor/CodeEditor.h"

namespace brenloch {

void CodeEditorAccess::Reflect(engine::TypeBuilder<CodeEditorAccess>& type) {
    type.Field("editor", &CodeEditorAccess::editor);
}
ENGINE_REFLECTION(CodeEditorAccess);

void CodeEditorAccess::Start() {
    // Replaces whatever the scene put in the field, unlike CodeBlockParser, which keeps an
    // assigned editor.
    editor = GetComponent<CodeEditor>();
}

std::string CodeEditorAccess::GetLine(int index) const {
    return editor != nullptr ? editor->GetLine(index) : std::string();
}

int CodeEditorAccess::LineCount() const {
    // The fallback of 1 matches what CodeEditor itself answers without an input field.
    return editor != nullptr ? editor->LineCount() : 1;
}

int CodeEditorAccess::CurrentLineIndex() const {
    return editor != nullptr ? editor->CurrentLineIndex() : 0;
}

void CodeEditorAccess::SetLine(int index, const std::string& value) {
    if (editor != nullptr)
        editor->SetLine(index, value);
}

void CodeEditorAccess::InsertAtCaret(const std::string& text) {
    if (editor != nullptr)
        editor->InsertAtCaret(text);
}

}  // namespace brenloch
