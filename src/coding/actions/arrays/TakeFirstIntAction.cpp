/*
 * Reads the first number of an array into one variable and zeroes another, once per entry into the
 * state. The array itself is not changed.
 */
#include "src/coding/actions/arrays/TakeFirstIntAction.h"

#include <optional>
#include <string_view>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"

namespace brenloch {

namespace {

constexpr std::string_view kNotANumberWarning = "the first element is no whole number";

}  // namespace

void TakeFirstIntAction::Reflect(engine::TypeBuilder<TakeFirstIntAction>& type) {
    type.Field("numbers", &TakeFirstIntAction::numbers)
        .Field("first", &TakeFirstIntAction::first)
        .Field("reset", &TakeFirstIntAction::reset)
        .Field("empty", &TakeFirstIntAction::empty);
}
ENGINE_REFLECTION(TakeFirstIntAction);

void TakeFirstIntAction::Reset() {
    numbers = {};
    first = {};
    reset = engine::FsmInt(0);
    empty = {};
}

void TakeFirstIntAction::OnEnter() {
    Run();
    Finish();
}

void TakeFirstIntAction::Run() {
    // The length is checked before Get(0) is called, so an empty array is never indexed.
    if (numbers.Length() == 0) {
        fsm().Event(empty);
        return;
    }
    const std::optional<int> number = ArrayValues::IntOf(numbers.Get(0));
    if (!number) {
        LogWarning(kNotANumberWarning);
        fsm().Event(empty);
        return;
    }
    // Reached only with a valid number: both early returns leave first and reset as they were.
    // Success sends no event, and the action simply finishes.
    first.SetValue(*number);
    reset.SetValue(0);
}

}  // namespace brenloch
