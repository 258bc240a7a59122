/*
 * Copies one line of an input field's text into a machine variable. The field is looked up on
 * entry only, while each run reads its current text and the current line index, so edits show up
 * in later frames.
 */
#include "src/coding/actions/editor/GetInputLineAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/CodeEditor.h"

namespace brenloch {

void GetInputLineAction::Reflect(engine::TypeBuilder<GetInputLineAction>& type) {
    type.Field("target", &GetInputLineAction::target)
        .Field("store", &GetInputLineAction::store)
        .Field("lineIndex", &GetInputLineAction::lineIndex)
        .Field("everyFrame", &GetInputLineAction::everyFrame);
}
ENGINE_REFLECTION(GetInputLineAction);

void GetInputLineAction::Reset() {
    target = {};
    store = {};
    lineIndex = {};
    everyFrame = false;
}

void GetInputLineAction::OnEnter() {
    // Assigned only when the target resolves, so a field from an earlier entry survives a missing
    // target.
    if (const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target))
        field_ = object->GetComponent<engine::TMP_InputField>();
    // The first read happens on entry, so the one-shot mode has its value before it finishes.
    Run();
    if (!everyFrame)
        Finish();
}

void GetInputLineAction::OnUpdate() {
    Run();
}

void GetInputLineAction::Run() {
    if (field_ != nullptr)
        store.SetValue(CodeEditor::LineOf(field_->text(), lineIndex.Value()));
}

}  // namespace brenloch
