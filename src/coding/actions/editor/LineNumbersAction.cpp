/*
 * Fills a text component with the line numbers of an input field. Entry only looks up the two
 * components; the numbers are written from the first update on, and rebuilt from the field's
 * current text every frame.
 */
#include "src/coding/actions/editor/LineNumbersAction.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/CodeEditor.h"

namespace brenloch {

void LineNumbersAction::Reflect(engine::TypeBuilder<LineNumbersAction>& type) {
    type.Field("inputTarget", &LineNumbersAction::inputTarget)
        .Field("numbersTarget", &LineNumbersAction::numbersTarget);
}
ENGINE_REFLECTION(LineNumbersAction);

void LineNumbersAction::Reset() {
    inputTarget = {};
    numbersTarget = {};
}

void LineNumbersAction::OnEnter() {
    // The two lookups are independent, and a target that does not resolve leaves the component
    // from an earlier entry in place.
    if (const engine::Ref<engine::GameObject> input = fsm().GetOwnerDefaultTarget(inputTarget))
        field_ = input->GetComponent<engine::TMP_InputField>();
    if (const engine::Ref<engine::GameObject> numbers = fsm().GetOwnerDefaultTarget(numbersTarget))
        numbers_ = numbers->GetComponent<engine::TMP_Text>();
}

void LineNumbersAction::OnUpdate() {
    // Nothing is written until both components are known.
    if (field_ != nullptr && numbers_ != nullptr)
        numbers_->SetText(CodeEditor::LineNumbers(field_->text()));
}

}  // namespace brenloch
