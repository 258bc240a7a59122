/*
 * Separates leading line numbers from the text behind them for the filled lines of an input field.
 * Run pushes one entry to each list per line, so index i of both arrays describes the same line.
 */
#include "src/coding/actions/parsing/NumberedLinesAction.h"

#include <optional>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/regex/Regex.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/actions/ArrayValues.h"
#include "src/coding/actions/parsing/CodeTextPatterns.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

void NumberedLinesAction::Reflect(engine::TypeBuilder<NumberedLinesAction>& type) {
    type.Field("field", &NumberedLinesAction::field)
        .Field("numbers", &NumberedLinesAction::numbers)
        .Field("texts", &NumberedLinesAction::texts);
}
ENGINE_REFLECTION(NumberedLinesAction);

void NumberedLinesAction::Reset() {
    field = {};
    numbers = {};
    texts = {};
}

void NumberedLinesAction::OnEnter() {
    Run();
    Finish();
}

void NumberedLinesAction::Run() {
    const engine::Ref<engine::TMP_InputField> input = engine::RefCast<engine::TMP_InputField>(field.Value());
    // The cast gives null for an empty setting as well as for an object of another type; both
    // arrays then stay as they were.
    if (input == nullptr) {
        LogWarning(CodeTextPatterns::kMissingInputFieldWarning);
        return;
    }
    std::vector<int> lineNumbers;
    std::vector<std::string> lineTexts;
    for (const std::string& line : CodeTextPatterns::SignificantLines(input->text())) {
        const std::optional<std::string> number = CodeTextPatterns::NumberedLine().Capture(line, 1);
        // A number too large for 32 bits also becomes 0 while its text is still split off:
        // "99999999999 go" gives 0 and "go".
        lineNumbers.push_back(number ? CodeTextPatterns::ParseInt32(*number).value_or(0) : 0);
        // Group 1 was captured, so the whole pattern matched and group 2 can be read unchecked. A
        // trimmed line "3." lacks the space the pattern needs and stays whole, with number 0.
        lineTexts.push_back(
            number ? std::string(TextRules::Trim(*CodeTextPatterns::NumberedLine().Capture(line, 2))) : line);
    }
    ArrayValues::WriteInts(numbers, lineNumbers);
    ArrayValues::WriteTexts(texts, lineTexts);
}

}  // namespace brenloch
