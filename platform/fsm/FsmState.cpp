/*
 * Builds a state's actions and transitions and looks up where an event leads.
 */
#include "platform/fsm/FsmState.h"

#include "platform/fsm/Fsm.h"

namespace engine {

FsmStateAction& FsmState::Adopt(std::unique_ptr<FsmStateAction> action, std::string typeName) {
    action->fsm_ = &fsm_;
    action->state_ = this;
    action->typeName_ = std::move(typeName);
    // The machine and state are set first, so Reset can already use them.
    action->Reset();
    return *actions_.emplace_back(std::move(action));
}

FsmState& FsmState::AddTransition(std::string event, std::string to) {
    fsm_.AddEvent(event);
    transitions_.push_back({std::move(event), std::move(to)});
    return *this;
}

// The first match wins: with GO to A and then GO to B, GO gives A.
const std::string* FsmState::TargetOn(std::string_view event) const {
    for (const FsmTransition& transition : transitions_) {
        if (transition.event == event)
            return &transition.to;
    }
    return nullptr;
}

}  // namespace engine
