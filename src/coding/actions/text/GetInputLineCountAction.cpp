/*
 * Counts, once on entry, the lines that an input field has laid out, then finishes. Count goes
 * from the object to its input field and on to the text component that shows the text; a missing
 * object or field is logged and leaves lineCount untouched.
 */
#include "src/coding/actions/text/GetInputLineCountAction.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/controls/TMP_InputField.h"

namespace brenloch {

void GetInputLineCountAction::Reflect(engine::TypeBuilder<GetInputLineCountAction>& type) {
    type.Field("inputObject", &GetInputLineCountAction::inputObject)
        .Field("lineCount", &GetInputLineCountAction::lineCount);
}
ENGINE_REFLECTION(GetInputLineCountAction);

void GetInputLineCountAction::Reset() {
    inputObject = {};
    lineCount = {};
}

void GetInputLineCountAction::OnEnter() {
    if (!lineCount.IsNone())
        Count();
    Finish();
}

void GetInputLineCountAction::Count() {
    const engine::Ref<engine::GameObject> object = inputObject.Value();
    if (object == nullptr) {
        engine::Debug::LogError("no input object to count the lines of");
        return;
    }
    const engine::Ref<engine::TMP_InputField> field = object->GetComponent<engine::TMP_InputField>();
    if (field == nullptr) {
        engine::Debug::LogError("no TMP_InputField on " + object->name() + " to count the lines of");
        return;
    }
    const engine::Ref<engine::TMP_Text> shown = field->textComponent();
    // A field without a text component has nothing laid out, which counts as 0 and not as an
    // error.
    if (shown == nullptr) {
        lineCount.SetValue(0);
        return;
    }
    // textInfo describes the latest layout, so the layout is redone first; otherwise a text
    // changed just before could still be counted by its old lines.
    shown->ForceMeshUpdate(false, false);
    lineCount.SetValue(shown->textInfo().lineCount);
}

}  // namespace brenloch
