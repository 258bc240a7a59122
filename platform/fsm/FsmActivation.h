#pragma once

#include <memory>

namespace engine {

class Fsm;
class FsmStateAction;
class Object;

// One action in one activation of its state, from the state's entry to its exit. Activations are
// numbered per machine, so a finish that arrives after the state was left (or left and entered
// again) is told apart and ignored. It keeps the machine's component storage alive, so it may be
// held past the component's engine life: the machine is stopped then and the activation has ended.
// The routine or callback that works for the action holds it; the action itself must not, or the
// machine would keep itself alive.
class FsmActivation {
public:
    FsmActivation() = default;
    FsmActivation(FsmStateAction& action, unsigned number);

    // Whether the action's state is still active in this same activation.
    bool current() const;
    // Finishes the action, when the activation is current.
    void Finish() const;
    // The machine; nullptr for an empty activation.
    Fsm* fsm() const;

private:
    std::shared_ptr<const Object> keepAlive_;
    FsmStateAction* action_ = nullptr;
    unsigned number_ = 0;
};

}  // namespace engine
