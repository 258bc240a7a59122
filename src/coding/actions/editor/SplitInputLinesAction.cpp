/*
 * Splits an input field's text into lines and stores them as the elements of a machine array, once
 * or on every update. Each run goes through the component cache of the base class before it reads
 * the text.
 */
#include "src/coding/actions/editor/SplitInputLinesAction.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/CodeEditor.h"

namespace brenloch {

void SplitInputLinesAction::Reflect(engine::TypeBuilder<SplitInputLinesAction>& type) {
    type.Field("target", &SplitInputLinesAction::target)
        .Field("lines", &SplitInputLinesAction::lines)
        .Field("everyFrame", &SplitInputLinesAction::everyFrame);
}
ENGINE_REFLECTION(SplitInputLinesAction);

void SplitInputLinesAction::Reset() {
    target = {};
    lines = {};
    everyFrame = false;
}

void SplitInputLinesAction::OnEnter() {
    Run();
    if (!everyFrame)
        Finish();
}

void SplitInputLinesAction::OnUpdate() {
    Run();
}

void SplitInputLinesAction::Run() {
    // Without a field the run stops here and the array keeps its former contents.
    if (!UpdateCache(fsm().GetOwnerDefaultTarget(target), MissingComponent::Quiet))
        return;
    std::vector<engine::FsmValue> values;
    for (std::string& line : CodeEditor::Lines(cachedComponent()->text()))
        values.emplace_back(std::move(line));
    // The array is replaced as a whole, so lines from a longer earlier text do not remain; the
    // changes are then saved.
    lines.SetValues(std::move(values));
    lines.SaveChanges();
}

}  // namespace brenloch
