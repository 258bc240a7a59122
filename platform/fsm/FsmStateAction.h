#pragma once

#include <string>
#include <string_view>

#include "platform/fsm/FsmActivation.h"

namespace engine {

class Fsm;
class Object;
class FsmState;

// Base of every state-machine action. Its settings are public fields declared in the type's Reflect;
// the machine calls OnEnter when the state becomes active, OnUpdate every frame until the action
// finishes, and OnExit when the state is left.
class FsmStateAction {
public:
    virtual ~FsmStateAction() = default;

    // Gives every setting its default; called when the action is made.
    virtual void Reset() {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

    // Marks the action finished in the current activation of its state: no more OnUpdate, and the
    // state's FINISHED event once every action has finished. Code that runs later on the action's
    // behalf (a routine, a tween completion) finishes through the activation it kept instead, so that
    // it cannot finish a later activation.
    void Finish();
    bool finished() const { return finished_; }
    // The current activation of the action's state.
    FsmActivation activation() const;

    Fsm& fsm() const { return *fsm_; }
    // The engine object this action's callbacks belong to: the component that holds its machine. A
    // handler or tween completion registered with it is skipped once the component's storage, which
    // holds the action, is gone.
    const Object& callbackOwner() const;
    FsmState& state() const { return *state_; }
    // The registered name of the action's type, for messages.
    const std::string& typeName() const { return typeName_; }

    // A warning or error naming the machine, its object, the state and the action.
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;

private:
    friend class Fsm;
    friend class FsmActivation;
    friend class FsmState;

    std::string Describe(std::string_view message) const;
    // Marks the action of the active activation finished, once.
    void MarkFinished();

    // Right after the vtable pointer, so that the machine's test before OnUpdate reads the line the
    // call reads anyway.
    bool finished_ = false;
    Fsm* fsm_ = nullptr;
    FsmState* state_ = nullptr;
    std::string typeName_;
};

}  // namespace engine
