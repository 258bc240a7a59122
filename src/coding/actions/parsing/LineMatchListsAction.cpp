/*
 * Lists the words and the integers found on one line of an input field. Run resolves the target,
 * its field and the line in turn and returns quietly at the first that is lacking, so the arrays
 * then keep their contents. Once the line is known, both arrays are written, even with an empty
 * result.
 */
#include "src/coding/actions/parsing/LineMatchListsAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/regex/Regex.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/actions/ArrayValues.h"
#include "src/coding/actions/parsing/CodeTextPatterns.h"

namespace brenloch {

void LineMatchListsAction::Reflect(engine::TypeBuilder<LineMatchListsAction>& type) {
    type.Field("target", &LineMatchListsAction::target)
        .Field("lineIndex", &LineMatchListsAction::lineIndex)
        .Field("words", &LineMatchListsAction::words)
        .Field("numbers", &LineMatchListsAction::numbers);
}
ENGINE_REFLECTION(LineMatchListsAction);

void LineMatchListsAction::Reset() {
    target = {};
    lineIndex = engine::FsmInt(0);
    words = {};
    numbers = {};
}

void LineMatchListsAction::OnEnter() {
    Run();
    Finish();
}

void LineMatchListsAction::Run() {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target);
    const engine::Ref<engine::TMP_InputField> field =
        object != nullptr ? object->GetComponent<engine::TMP_InputField>() : nullptr;
    if (field == nullptr)
        return;
    const std::vector<std::string> lines = CodeTextPatterns::Lines(field->text());
    const int index = lineIndex.Value();
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return;
    // The two lists are independent, so equal indices do not belong together, and repeats stay:
    // "turn 90 turn 90" gives turn, turn and 90, 90. In "x2 = 14" the word is x2 and the only
    // number 14.
    ArrayValues::WriteTexts(words, CodeTextPatterns::Word().Matches(lines[index]));
    std::vector<int> found;
    // Ten digits can still exceed 32 bits: 9999999999 passes the pattern but is dropped by
    // ParseInt32.
    for (const std::string& match : CodeTextPatterns::Number().Matches(lines[index]))
        if (const std::optional<int> number = CodeTextPatterns::ParseInt32(match))
            found.push_back(*number);
    ArrayValues::WriteInts(numbers, found);
}

}  // namespace brenloch
