/*
 * Runs the code checker over the text of an input field and passes the outcome to the machine's
 * variables. The text travels through the checker component's own code member, then the result is
 * split into a success flag and one report string. The action finishes only after both are
 * written.
 */
#include "src/coding/actions/editor/RunCodeCheckAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/checker/scene/CodeCheckerComponent.h"
#include "src/coding/editor/EditorMarkup.h"

namespace brenloch {

void RunCodeCheckAction::Reflect(engine::TypeBuilder<RunCodeCheckAction>& type) {
    type.Field("checkerTarget", &RunCodeCheckAction::checkerTarget)
        .Field("editorObject", &RunCodeCheckAction::editorObject)
        .Field("ok", &RunCodeCheckAction::ok)
        .Field("report", &RunCodeCheckAction::report);
}
ENGINE_REFLECTION(RunCodeCheckAction);

void RunCodeCheckAction::Reset() {
    checkerTarget = {};
    editorObject = {};
    ok = {};
    report = {};
}

void RunCodeCheckAction::OnEnter() {
    const engine::Ref<engine::GameObject> target = fsm().GetOwnerDefaultTarget(checkerTarget);
    const auto checker = target != nullptr ? target->GetComponent<CodeCheckerComponent>() : nullptr;
    // Without a checker or a field the action stops unfinished and quietly: the machine waits in the state.
    if (checker == nullptr)
        return;
    const engine::Ref<engine::GameObject> editor = editorObject.Value();
    const auto field = editor != nullptr ? editor->GetComponent<engine::TMP_InputField>() : nullptr;
    if (field == nullptr)
        return;
    // The checker gets its program from this member, so it is set before the check; the text stays
    // there afterwards.
    checker->code = field->text();
    const ValidationResult result = checker->Check(true);
    ok.SetValue(result.ok);
    // On success the report is the checker's output; otherwise it is the message, the separator,
    // the line number in decimal and the closing text, in that order.
    if (ok.Value())
        report.SetValue(result.output);
    else
        report.SetValue(result.message + std::string(editor::CheckReportSeparator) +
                        std::to_string(result.line) + std::string(editor::CheckReportClose));
    Finish();
}

}  // namespace brenloch
