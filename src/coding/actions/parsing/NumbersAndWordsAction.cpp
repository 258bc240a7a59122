/*
 * Sorts the contents of an input field into integers and leftover text. Run goes through the
 * filled lines once, using the same pattern first to collect the numbers and then to cut them out.
 * The results cover the whole field, and their indices do not correspond, because a line may give
 * several numbers or no text.
 */
#include "src/coding/actions/parsing/NumbersAndWordsAction.h"

#include <optional>
#include <string_view>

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

void NumbersAndWordsAction::Reflect(engine::TypeBuilder<NumbersAndWordsAction>& type) {
    type.Field("field", &NumbersAndWordsAction::field)
        .Field("numbers", &NumbersAndWordsAction::numbers)
        .Field("words", &NumbersAndWordsAction::words);
}
ENGINE_REFLECTION(NumbersAndWordsAction);

void NumbersAndWordsAction::Reset() {
    field = {};
    numbers = {};
    words = {};
}

void NumbersAndWordsAction::OnEnter() {
    Run();
    Finish();
}

void NumbersAndWordsAction::Run() {
    const engine::Ref<engine::TMP_InputField> input = engine::RefCast<engine::TMP_InputField>(field.Value());
    if (input == nullptr) {
        LogWarning(CodeTextPatterns::kMissingInputFieldWarning);
        return;
    }
    std::vector<int> found;
    std::vector<std::string> rest;
    for (const std::string& line : CodeTextPatterns::SignificantLines(input->text())) {
        for (const std::string& match : CodeTextPatterns::Number().Matches(line))
            if (const std::optional<int> number = CodeTextPatterns::ParseInt32(match))
                found.push_back(*number);
        // Only the digits and their sign are cut, so the spaces around them remain: "move 3 steps"
        // leaves "move  steps" with two spaces. A ten-digit match beyond 32 bits is cut here too,
        // though it gave no number.
        const std::string without = CodeTextPatterns::Number().Replace(line, "");
        // trimmed is a view into without, which therefore has to be a named string. A line such as
        // "42" leaves nothing and adds no text.
        if (std::string_view trimmed = TextRules::Trim(without); !trimmed.empty())
            rest.emplace_back(trimmed);
    }
    ArrayValues::WriteInts(numbers, found);
    ArrayValues::WriteTexts(words, rest);
}

}  // namespace brenloch
