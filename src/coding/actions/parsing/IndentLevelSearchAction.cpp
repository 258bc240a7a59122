/*
 * Measures the indentation of one line and searches a list of levels for the one four spaces
 * deeper. The measured values are written first, whatever the search gives, and then exactly one
 * of the two events is sent.
 */
#include "src/coding/actions/parsing/IndentLevelSearchAction.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"

namespace brenloch {

void IndentLevelSearchAction::Reflect(engine::TypeBuilder<IndentLevelSearchAction>& type) {
    type.Field("line", &IndentLevelSearchAction::line)
        .Field("levels", &IndentLevelSearchAction::levels)
        .Field("found", &IndentLevelSearchAction::found)
        .Field("notFound", &IndentLevelSearchAction::notFound)
        .Field("indent", &IndentLevelSearchAction::indent)
        .Field("nextIndent", &IndentLevelSearchAction::nextIndent)
        .Field("index", &IndentLevelSearchAction::index);
}
ENGINE_REFLECTION(IndentLevelSearchAction);

void IndentLevelSearchAction::Reset() {
    line = engine::FsmString(std::string());
    levels = {};
    found = {};
    notFound = {};
    indent = {};
    nextIndent = {};
    index = {};
}

void IndentLevelSearchAction::OnEnter() {
    Run();
    Finish();
}

void IndentLevelSearchAction::Run() {
    const std::string text = line.Value();
    // For a line of spaces only, find_first_not_of gives npos and min falls back to the length:
    // three spaces count as 3, an empty line as 0. A tab ends the count.
    const int spaces = static_cast<int>(std::min(text.find_first_not_of(' '), text.size()));
    indent.SetValue(spaces);
    nextIndent.SetValue(spaces + 4);
    const std::vector<engine::FsmValue> values = levels.Values();
    // "    move" has 4 spaces, so 8 is sought; in levels 0, 4, 8 that sets index to 2. Without a
    // match index keeps its earlier value.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (ArrayValues::IntOf(values[i]) == spaces + 4) {
            index.SetValue(static_cast<int>(i));
            fsm().Event(found);
            return;
        }
    }
    fsm().Event(notFound);
}

}  // namespace brenloch
