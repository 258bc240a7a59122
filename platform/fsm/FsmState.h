#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/fsm/FsmActionRegistry.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmTransition.h"

namespace engine {

class Fsm;

// A state: its actions, run in order, and its transitions. Actions are added while the machine is
// built, before it starts.
class FsmState {
public:
    FsmState(Fsm& fsm, std::string name) : fsm_(fsm), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    Fsm& fsm() const { return fsm_; }

    // A new action of type T, its settings at their defaults (Reset), appended to the state.
    template <class T>
    T& AddAction() {
        auto action = std::make_unique<T>();
        T& added = *action;
        Adopt(std::move(action), FsmActionRegistry::NameOf<T>());
        return added;
    }
    // Appends an action made elsewhere (data reading), under its registered type name.
    FsmStateAction& Adopt(std::unique_ptr<FsmStateAction> action, std::string typeName);
    const std::vector<std::unique_ptr<FsmStateAction>>& actions() const { return actions_; }

    FsmState& AddTransition(std::string event, std::string to);
    const std::vector<FsmTransition>& transitions() const { return transitions_; }
    // The target state's name on `event`; nullptr when the state has no transition for it.
    const std::string* TargetOn(std::string_view event) const;

private:
    Fsm& fsm_;
    std::string name_;
    std::vector<std::unique_ptr<FsmStateAction>> actions_;
    std::vector<FsmTransition> transitions_;
};

}  // namespace engine
