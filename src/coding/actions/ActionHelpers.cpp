/*
 * Resolves a state machine by collecting the object's FsmComponents once and comparing their names
 * in list order.
 */
#include "src/coding/actions/ActionHelpers.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/fsm/FsmComponent.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

engine::Ref<engine::FsmComponent> ActionHelpers::GetGameObjectFsm(
    const engine::Ref<engine::GameObject>& gameObject, const std::string& fsmName) {
    if (gameObject == nullptr)
        return nullptr;
    const std::vector<engine::Ref<engine::FsmComponent>> machines =
        gameObject->GetComponents<engine::FsmComponent>();
    if (fsmName.empty())
        return machines.empty() ? nullptr : machines.front();
    // The first match wins, so a later machine with the same name is not reachable by name here.
    for (const engine::Ref<engine::FsmComponent>& machine : machines)
        if (machine->fsmName() == fsmName)
            return machine;
    // With machines "A" and "B", a request for "C" logs this and returns "A".
    engine::Debug::LogWarning(
        TextRules::Concat({"No state machine named '", fsmName, "' on '", gameObject->name(), "'"}),
        gameObject.get());
    return machines.empty() ? nullptr : machines.front();
}

}  // namespace brenloch
