#include "src/player/framework/StateSelector.h"

#include <algorithm>

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void StateSelector::Reflect(engine::TypeBuilder<StateSelector>& type) {
    type.Method("Refresh", &StateSelector::Refresh)
        .Method("Select", &StateSelector::Select)
        .Method("RunActions", &StateSelector::RunActions)
        .Method("Stop", &StateSelector::Stop);
}
ENGINE_REFLECTION(StateSelector);

void StateSelector::Awake() {
    states_ = GetComponents<SelectableState>();
    actions_ = GetComponents<StateAction>();
    for (const auto& state : states_) {
        state->SetContext(context_);
        // Room for the handler added on the state's first turn as the current one, which may come in
        // the middle of play.
        state->Deactivated.Reserve(1);
    }
    stateHandlers_.assign(states_.size(), std::nullopt);
    for (const auto& action : actions_)
        action->SetContext(context_);
}

void StateSelector::OnDestroy() {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i] != nullptr && stateHandlers_[i])
            states_[i]->Deactivated.Remove(*stateHandlers_[i]);
    }
    UnsubscribeFromAction();
}

void StateSelector::Refresh() {
    Select();
    if (current_ != nullptr)
        current_->Tick();
    RunActions();
    Refreshed.Invoke();
}

void StateSelector::Select() {
    const engine::Ref<SelectableState> candidate = ChooseCandidate();
    if (candidate == current_)
        return;
    // The old state's end runs the selector's handler, which clears the current state. While it ends,
    // incoming() names the state that replaces it.
    incoming_ = candidate;
    if (current_ != nullptr)
        current_->ForceDeactivate();
    incoming_ = nullptr;
    candidate->Activate();
    // A state that ended itself during its own entry does not become current.
    if (!candidate->isActive())
        return;
    MakeCurrent(candidate);
}

engine::Ref<SelectableState> StateSelector::ChooseCandidate() {
    engine::Ref<SelectableState> candidate = current_;
    for (const auto& state : states_) {
        // Also skips states destroyed since Awake.
        if (state == current_ || state == nullptr)
            continue;
        if (CanReplaceCandidate(*state, candidate))
            candidate = state;
    }
    return candidate;
}

bool StateSelector::CanReplaceCandidate(SelectableState& state,
                                        const engine::Ref<SelectableState>& candidate) {
    // The entry test runs for every state, whatever its priority.
    if (!state.CanEnter())
        return false;
    if (candidate != nullptr && state.priority() <= candidate->priority())
        return false;
    return currentAction_ == nullptr || currentAction_->AllowsState(state);
}

void StateSelector::MakeCurrent(const engine::Ref<SelectableState>& state) {
    ListenToEnd(*state);
    current_ = state;
    StateChanged.Invoke(*state);
    if (currentAction_ != nullptr)
        currentAction_->SetState(state);
}

void StateSelector::ListenToEnd(SelectableState& state) {
    const auto place = std::find(states_.begin(), states_.end(), &state);
    if (place == states_.end())
        return;
    auto& handler = stateHandlers_[static_cast<std::size_t>(place - states_.begin())];
    // From the state's first turn as the current one on: states change often, and a handler added at each
    // change would allocate.
    if (!handler)
        handler = state.Deactivated.Add(*this, [this](SelectableState& ended) { OnStateDeactivated(ended); });
}

void StateSelector::OnStateDeactivated(SelectableState& state) {
    if (&state != current_.get())
        return;
    previous_ = current_;
    current_ = nullptr;
    StateEnded.Invoke(state);
}

void StateSelector::RunActions() {
    if (currentAction_ != nullptr) {
        currentAction_->Tick();
        return;
    }
    for (const auto& action : actions_) {
        if (action != nullptr && action->CanStart() && action->AllowsState(current_)) {
            StartAction(action);
            return;
        }
    }
}

void StateSelector::StartAction(const engine::Ref<StateAction>& action) {
    currentAction_ = action;
    action->SetState(current_);
    action->Begin();
    // An action that ended during its own beginning does not stay current.
    if (!action->isRunning()) {
        currentAction_ = nullptr;
        return;
    }
    subscribedAction_ = action;
    // A handler that holds the selector alone is stored without an allocation.
    actionHandler_ = action->Ended.Add(*this, [this] { OnActionEnded(); });
    ActionChanged.Invoke();
}

void StateSelector::OnActionEnded() {
    UnsubscribeFromAction();
    currentAction_ = nullptr;
    ActionChanged.Invoke();
}

void StateSelector::Stop() {
    if (currentAction_ != nullptr)
        currentAction_->End();
    SetEnabled(false);
}

void StateSelector::UnsubscribeFromAction() {
    if (subscribedAction_ != nullptr)
        subscribedAction_->Ended.Remove(actionHandler_);
    subscribedAction_ = nullptr;
}

}  // namespace brenloch
