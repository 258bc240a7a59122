/*
 * Answers questions about the role and occupancy of slots from the live objects on each call, so a
 * result can change as soon as a piece is reparented.
 */
#include "src/coding/actions/slots/SlotMarks.h"

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/fsm/FsmComponent.h"
#include "src/coding/actions/ActionHelpers.h"

namespace brenloch {

bool SlotMarks::CarriesMachine(const engine::Ref<engine::GameObject>& object, std::string_view machineName) {
    const engine::Ref<engine::FsmComponent> machine =
        ActionHelpers::GetGameObjectFsm(object, std::string(machineName));
    // The name is compared again because the lookup may have fallen back to a machine with another
    // name.
    return machine != nullptr && machine->fsmName() == machineName;
}

bool SlotMarks::HasMachine(const engine::GameObject& object) {
    return object.GetComponent<engine::FsmComponent>() != nullptr;
}

bool SlotMarks::IsEmpty(const engine::GameObject& slot) {
    return slot.transform().childCount() == 0;
}

}  // namespace brenloch
