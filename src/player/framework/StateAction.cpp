/*
 * Brackets an action with its running flag, its times and the derived hooks.
 */
#include "src/player/framework/StateAction.h"

#include <algorithm>

#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/player/framework/SelectableState.h"

namespace brenloch {

void StateAction::Reflect(engine::TypeBuilder<StateAction>& type) {
    type.Field("allowedStates", &StateAction::allowedStates_)
        .Method("Begin", &StateAction::Begin)
        .Method("End", &StateAction::End);
}
ENGINE_REFLECTION(StateAction);

void StateAction::Begin() {
    isRunning_ = true;
    OnBegin();
    // Set after OnBegin, so inside that hook startedAt still holds the previous start.
    startedAt_ = engine::Time::time();
}

void StateAction::End() {
    endedAt_ = engine::Time::time();
    isRunning_ = false;
    OnEnd();
    // Cleared between the two calls: OnEnd can still read the state, while listeners of Ended find
    // it empty.
    state_ = nullptr;
    Ended.Invoke();
}

bool StateAction::AllowsState(const engine::Ref<SelectableState>& state) const {
    // An empty list allows no state at all.
    return std::any_of(allowedStates_.begin(), allowedStates_.end(),
                       [&state](const engine::Ref<SelectableState>& allowed) { return allowed == state; });
}

}  // namespace brenloch
