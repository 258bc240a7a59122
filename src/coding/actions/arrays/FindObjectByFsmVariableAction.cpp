/*
 * Looks through an array of game objects for those whose state machine refers to a given object,
 * and stores the match. Run does one full pass, called from OnEnter and, while everyFrame is on,
 * again from OnUpdate. MachineOf supplies each object's machine and remembers its latest lookup
 * between calls.
 */
#include "src/coding/actions/arrays/FindObjectByFsmVariableAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ActionHelpers.h"
#include "src/coding/actions/ArrayValues.h"

namespace brenloch {

void FindObjectByFsmVariableAction::Reflect(engine::TypeBuilder<FindObjectByFsmVariableAction>& type) {
    type.Field("objects", &FindObjectByFsmVariableAction::objects)
        .Field("fsmName", &FindObjectByFsmVariableAction::fsmName)
        .Field("variableName", &FindObjectByFsmVariableAction::variableName)
        .Field("compare", &FindObjectByFsmVariableAction::compare)
        .Field("store", &FindObjectByFsmVariableAction::store)
        .Field("everyFrame", &FindObjectByFsmVariableAction::everyFrame);
}
ENGINE_REFLECTION(FindObjectByFsmVariableAction);

void FindObjectByFsmVariableAction::Reset() {
    objects = {};
    fsmName = {};
    variableName = {};
    compare = {};
    store = {};
    everyFrame = false;
}

void FindObjectByFsmVariableAction::OnEnter() {
    Run();
    // Finishing would end the action, so with everyFrame on it stays unfinished to let OnUpdate
    // repeat the search.
    if (!everyFrame)
        Finish();
}

void FindObjectByFsmVariableAction::OnUpdate() {
    Run();
}

void FindObjectByFsmVariableAction::Run() {
    for (const engine::Ref<engine::GameObject>& object : ArrayValues::Objects(objects)) {
        const engine::Ref<engine::FsmComponent> machine = MachineOf(object);
        // The loop does not stop at a match, so a later one overwrites store: if elements 0 and 2
        // match, element 2 remains.
        if (machine != nullptr &&
            machine->fsmVariables().GetFsmGameObject(variableName.Value()).Value() == compare.Value())
            store.SetValue(object);
    }
}

engine::Ref<engine::FsmComponent> FindObjectByFsmVariableAction::MachineOf(
    const engine::Ref<engine::GameObject>& object) {
    // The cache holds a single object and name pair, so it helps when the same pair is asked for
    // twice in a row. A null machine is looked up again each time, so one that appears later is
    // still found.
    if (object != lastObject_ || fsmName.Value() != lastName_ || lastMachine_ == nullptr) {
        lastObject_ = object;
        lastName_ = fsmName.Value();
        lastMachine_ = ActionHelpers::GetGameObjectFsm(object, lastName_);
    }
    return lastMachine_;
}

}  // namespace brenloch
