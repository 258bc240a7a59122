/*
 * Checks whether the first word on a chosen line of an input field belongs to a list of keywords.
 * Run finds the field and turns the answer of KeywordOf into an effect: a stored word without an
 * event, or the notFound event with the store left as it was.
 */
#include "src/coding/actions/parsing/LineKeywordAction.h"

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

void LineKeywordAction::Reflect(engine::TypeBuilder<LineKeywordAction>& type) {
    type.Field("target", &LineKeywordAction::target)
        .Field("keywords", &LineKeywordAction::keywords)
        .Field("store", &LineKeywordAction::store)
        .Field("lineIndex", &LineKeywordAction::lineIndex)
        .Field("notFound", &LineKeywordAction::notFound);
}
ENGINE_REFLECTION(LineKeywordAction);

void LineKeywordAction::Reset() {
    target = {};
    keywords = {};
    store = {};
    lineIndex = engine::FsmInt(0);
    notFound = {};
}

void LineKeywordAction::OnEnter() {
    Run();
    Finish();
}

void LineKeywordAction::Run() {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target);
    const engine::Ref<engine::TMP_InputField> field =
        object != nullptr ? object->GetComponent<engine::TMP_InputField>() : nullptr;
    // A missing target or input field ends the run without any event, unlike a line that holds no
    // keyword.
    if (field == nullptr)
        return;
    if (const std::optional<std::string> word = KeywordOf(field->text())) {
        store.SetValue(*word);
        return;
    }
    fsm().Event(notFound);
}

// Gives none alike for an index outside the lines, a blank line, a line without a word and a word
// not in the list, so all of these end in notFound.
std::optional<std::string> LineKeywordAction::KeywordOf(const std::string& text) const {
    const std::vector<std::string> lines = CodeTextPatterns::Lines(text);
    const int index = lineIndex.Value();
    if (index < 0 || index >= static_cast<int>(lines.size()) || TextRules::IsBlank(lines[index]))
        return std::nullopt;
    // The pattern is not tied to the line start, so leading spaces or digits are passed over: "3
    // move" gives "move".
    const std::optional<std::string> word = CodeTextPatterns::Keyword().Capture(lines[index], 0);
    if (!word)
        return std::nullopt;
    for (const engine::FsmValue& value : keywords.Values()) {
        const std::optional<std::string> keyword = ArrayValues::TextOf(value);
        // Whole words are compared, so the keyword "repeat" accepts "Repeat" but not "repeater".
        // The word is returned in the spelling of the line, not of the list.
        if (keyword && !keyword->empty() && TextRules::EqualsIgnoringCase(*keyword, *word))
            return word;
    }
    return std::nullopt;
}

}  // namespace brenloch
