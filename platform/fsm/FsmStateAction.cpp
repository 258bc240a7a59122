/*
 * Reports an action's completion to its machine and builds its log messages. Finish passes on only
 * calls made while the action's own state is active, and MarkFinished then counts the action once
 * in the machine.
 */
#include "platform/fsm/FsmStateAction.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/NullReferenceError.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmComponent.h"

namespace engine {

void FsmStateAction::Finish() {
    if (fsm_ != nullptr && fsm_->activeState() == state_)
        MarkFinished();
}

// Does not test which state is active, so callers must; the finished_ test keeps a second call
// from counting the action twice.
void FsmStateAction::MarkFinished() {
    if (finished_)
        return;
    finished_ = true;
    fsm_->CountFinish();
}

const Object& FsmStateAction::callbackOwner() const {
    if (fsm_ == nullptr || fsm_->owner() == nullptr)
        throw NullReferenceError("'" + typeName_ +
                                 "' has no machine component for its callbacks to belong to");
    return *fsm_->owner();
}

FsmActivation FsmStateAction::activation() const {
    // The activation number is what tells this activation from a later one of the same state.
    return FsmActivation(const_cast<FsmStateAction&>(*this), fsm_->activationNumber());
}

void FsmStateAction::LogWarning(std::string_view message) const {
    Debug::LogWarning(Describe(message), fsm_->gameObject());
}

void FsmStateAction::LogError(std::string_view message) const {
    Debug::LogError(Describe(message), fsm_->gameObject());
}

std::string FsmStateAction::Describe(std::string_view message) const {
    std::string text = "state machine '" + fsm_->name() + "'";
    if (GameObject* object = fsm_->gameObject())
        text += " on '" + object->name() + "'";
    return text + ", state '" + state_->name() + "', action '" + typeName_ + "': " + std::string(message);
}

}  // namespace engine
