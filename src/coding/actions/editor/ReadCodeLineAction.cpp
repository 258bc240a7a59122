/*
 * Copies one line of the code editor's text into a machine variable, reaching the input field
 * through an access component and the editor it refers to. It runs once and finishes in every
 * case.
 */
#include "src/coding/actions/editor/ReadCodeLineAction.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/CodeEditor.h"
#include "src/coding/editor/CodeEditorAccess.h"

namespace brenloch {

void ReadCodeLineAction::Reflect(engine::TypeBuilder<ReadCodeLineAction>& type) {
    type.Field("editorAccess", &ReadCodeLineAction::editorAccess)
        .Field("lineIndex", &ReadCodeLineAction::lineIndex)
        .Field("store", &ReadCodeLineAction::store);
}
ENGINE_REFLECTION(ReadCodeLineAction);

void ReadCodeLineAction::Reset() {
    editorAccess = nullptr;
    lineIndex = {};
    store = {};
}

void ReadCodeLineAction::OnEnter() {
    access_ = editorAccess != nullptr ? editorAccess->GetComponent<CodeEditorAccess>() : nullptr;
    // Each link of the chain may be unset, so each is tested before the next is followed; a gap
    // leaves store unchanged.
    if (access_ != nullptr && access_->editor != nullptr && access_->editor->inputField != nullptr)
        store.SetValue(CodeEditor::LineOf(access_->editor->inputField->text(), lineIndex.Value()));
    Finish();
}

}  // namespace brenloch
