/*
 * Ties late work to the activation it began in, by comparing the machine's active state and
 * activation number with the remembered ones.
 */
#include "platform/fsm/FsmActivation.h"

#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmComponent.h"

namespace engine {

FsmActivation::FsmActivation(FsmStateAction& action, unsigned number) : action_(&action), number_(number) {
    // Without an owner keepAlive_ stays empty, and the machine must then outlive this object by
    // itself.
    if (FsmComponent* owner = action.fsm().owner())
        keepAlive_ = owner->shared_from_this();
}

bool FsmActivation::current() const {
    if (action_ == nullptr)
        return false;
    const Fsm& machine = action_->fsm();
    return !machine.stopped() && machine.activeState() == &action_->state() &&
           machine.activationNumber() == number_;
}

void FsmActivation::Finish() const {
    if (current())
        action_->MarkFinished();
}

Fsm* FsmActivation::fsm() const {
    return action_ != nullptr ? &action_->fsm() : nullptr;
}

}  // namespace engine
