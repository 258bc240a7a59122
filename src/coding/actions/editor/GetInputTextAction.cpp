/*
 * Copies the whole text of an input field into a machine variable once, on entry, and finishes
 * whether or not a field was found.
 */
#include "src/coding/actions/editor/GetInputTextAction.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/ui/controls/TMP_InputField.h"

namespace brenloch {

void GetInputTextAction::Reflect(engine::TypeBuilder<GetInputTextAction>& type) {
    type.Field("editorObject", &GetInputTextAction::editorObject).Field("store", &GetInputTextAction::store);
}
ENGINE_REFLECTION(GetInputTextAction);

void GetInputTextAction::Reset() {
    editorObject = {};
    store = engine::FsmString(std::string());
}

void GetInputTextAction::OnEnter() {
    const engine::Ref<engine::GameObject> editor = editorObject.Value();
    // Looked up anew on each entry; without an object or field, store keeps its former value.
    field_ = editor != nullptr ? editor->GetComponent<engine::TMP_InputField>() : nullptr;
    if (field_ != nullptr)
        store.SetValue(field_->text());
    Finish();
}

}  // namespace brenloch
