#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/framework/SelectableState.h"
#include "src/player/framework/StateAction.h"
#include "src/player/framework/StateContext.h"

namespace brenloch {

// Chooses a character's current state among the SelectableState components of its own game object:
// on every refresh the enterable state of highest priority becomes current, a state of strictly
// higher priority replaces the current one, and a running StateAction restricts which states may be
// newly selected. The current state stays until it deactivates itself or is replaced.
class StateSelector : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(StateSelector);

    // Collects the states and actions of the own game object (once) and hands them the context.
    void Awake() override;
    void Update() override { Refresh(); }
    void OnDestroy() override;

    // Selects, ticks the current state, runs the actions, then raises Refreshed.
    void Refresh();
    void Select();
    // Ticks the running action, or starts the first one that can start during the current state.
    void RunActions();
    // Ends the running action and disables the selector.
    void Stop();

    void OnStateDeactivated(SelectableState& state);
    void OnActionEnded();

    const std::vector<engine::Ref<SelectableState>>& states() const { return states_; }
    const std::vector<engine::Ref<StateAction>>& actions() const { return actions_; }
    const engine::Ref<SelectableState>& current() const { return current_; }
    const engine::Ref<SelectableState>& previous() const { return previous_; }
    // The state about to become current, while the current one is being ended for it; none otherwise.
    const engine::Ref<SelectableState>& incoming() const { return incoming_; }
    const engine::Ref<StateAction>& currentAction() const { return currentAction_; }
    const std::shared_ptr<StateContext>& context() const { return context_; }

    engine::MulticastEvent<> Refreshed;
    engine::MulticastEvent<SelectableState&> StateEnded;
    engine::MulticastEvent<SelectableState&> StateChanged;
    engine::MulticastEvent<> ActionChanged;

private:
    // The enterable state that selection would make current (the current state when none beats it).
    engine::Ref<SelectableState> ChooseCandidate();
    bool CanReplaceCandidate(SelectableState& state, const engine::Ref<SelectableState>& candidate);
    void MakeCurrent(const engine::Ref<SelectableState>& state);
    // Adds the selector's handler to the state's end, unless it is there already.
    void ListenToEnd(SelectableState& state);
    void StartAction(const engine::Ref<StateAction>& action);
    void UnsubscribeFromAction();

    std::vector<engine::Ref<SelectableState>> states_;
    std::vector<engine::Ref<StateAction>> actions_;
    engine::Ref<SelectableState> current_;
    engine::Ref<SelectableState> previous_;
    engine::Ref<SelectableState> incoming_;
    engine::Ref<StateAction> currentAction_;
    std::shared_ptr<StateContext> context_ = std::make_shared<StateContext>();

    // The selector's handler on each state's end, by the state's place in states_; none for a state that
    // was never current.
    std::vector<std::optional<engine::MulticastEvent<SelectableState&>::HandlerId>> stateHandlers_;
    // The action whose end the selector listens to, with its handler there.
    engine::Ref<StateAction> subscribedAction_;
    engine::MulticastEvent<>::HandlerId actionHandler_ = 0;
};

}  // namespace brenloch
