/*
 * Reduces each of two arrays to a std::set of texts and sends one event depending on whether the
 * sets match. Run does this inside OnEnter, which then finishes the action, so the arrays are read
 * once per entry into the state.
 */
#include "src/coding/actions/arrays/CompareArraysAsSetsAction.h"

#include <set>
#include <string>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace {

std::set<std::string> SetOf(const engine::FsmArray& array, bool ignoreCase) {
    std::set<std::string> members;
    for (const engine::FsmValue& value : array.Values()) {
        // An element without text still adds the empty text, so an array holding just one none
        // element differs from an empty array.
        const std::string text = ArrayValues::TextOf(value).value_or("");
        // Folding case before the insert merges spellings: with ignoreCase on, "A", "a", "b" and
        // "B", "a" both become the set a, b.
        members.insert(ignoreCase ? TextRules::ToLower(text) : text);
    }
    return members;
}

}  // namespace

void CompareArraysAsSetsAction::Reflect(engine::TypeBuilder<CompareArraysAsSetsAction>& type) {
    type.Field("first", &CompareArraysAsSetsAction::first)
        .Field("second", &CompareArraysAsSetsAction::second)
        .Field("ignoreCase", &CompareArraysAsSetsAction::ignoreCase)
        .Field("equal", &CompareArraysAsSetsAction::equal)
        .Field("different", &CompareArraysAsSetsAction::different);
}
ENGINE_REFLECTION(CompareArraysAsSetsAction);

void CompareArraysAsSetsAction::Reset() {
    first = {};
    second = {};
    ignoreCase = engine::FsmBool(true);
    equal = {};
    different = {};
}

void CompareArraysAsSetsAction::OnEnter() {
    Run();
    Finish();
}

void CompareArraysAsSetsAction::Run() {
    if (first.IsNone() || second.IsNone()) {
        // Two none arrays also end here, so they count as different rather than equal.
        fsm().Event(different);
        return;
    }
    const bool ignore = ignoreCase.Value();
    fsm().Event(SetOf(first, ignore) == SetOf(second, ignore) ? equal : different);
}

}  // namespace brenloch
