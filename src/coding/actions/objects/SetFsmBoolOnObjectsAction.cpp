/*
 * Writes one bool into a state machine on each listed object. Each pass takes the objects from the
 * array, picks a machine by name or falls back to the first, and looks the variable up there.
 * OnEnter makes one pass, and with everyFrame OnUpdate repeats it, reading the names and the value
 * again.
 */
#include "src/coding/actions/objects/SetFsmBoolOnObjectsAction.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

void SetFsmBoolOnObjectsAction::Reflect(engine::TypeBuilder<SetFsmBoolOnObjectsAction>& type) {
    type.Field("gameObjects", &SetFsmBoolOnObjectsAction::gameObjects)
        .Field("fsmName", &SetFsmBoolOnObjectsAction::fsmName)
        .Field("variableName", &SetFsmBoolOnObjectsAction::variableName)
        .Field("value", &SetFsmBoolOnObjectsAction::value)
        .Field("everyFrame", &SetFsmBoolOnObjectsAction::everyFrame);
}
ENGINE_REFLECTION(SetFsmBoolOnObjectsAction);

void SetFsmBoolOnObjectsAction::Reset() {
    gameObjects = {};
    fsmName = engine::FsmString(std::string());
    variableName = engine::FsmString(std::string());
    value = engine::FsmBool(false);
    everyFrame = false;
}

void SetFsmBoolOnObjectsAction::OnEnter() {
    Run();
    if (!everyFrame)
        Finish();
}

void SetFsmBoolOnObjectsAction::OnUpdate() {
    Run();
}

void SetFsmBoolOnObjectsAction::Run() {
    const std::string variable = variableName.Value();
    const std::string machineName = fsmName.Value();
    // An empty variable name ends the pass silently, before any object is looked at.
    if (variable.empty())
        return;
    for (const engine::Ref<engine::GameObject>& object : ArrayValues::Objects(gameObjects)) {
        const std::vector<engine::Ref<engine::FsmComponent>> machines =
            object->GetComponents<engine::FsmComponent>();
        // Objects without a machine are skipped without a warning. The check is also what makes
        // front() below valid, since that needs a non-empty vector.
        if (machines.empty())
            continue;
        // No name chooses the first machine, even where a later one is unnamed.
        const auto named = machineName.empty()
                               ? machines.end()
                               : std::find_if(machines.begin(), machines.end(), [&](const auto& machine) {
                                     return machine->fsmName() == machineName;
                                 });
        // end() stands both for an empty name and for a name no machine has, so the two share one
        // fallback. With machines A and B, the name B picks the second, while C or an empty name
        // picks A.
        const engine::Ref<engine::FsmComponent>& machine =
            named != machines.end() ? *named : machines.front();
        // A missing variable doesn't stop the loop: the remaining objects are still handled. The
        // warning is logged per object and, with everyFrame, again on each update.
        if (std::optional<engine::FsmBool> flag = machine->fsmVariables().Find<bool>(variable))
            flag->SetValue(value.Value());
        else
            LogWarning(TextRules::Concat({"no bool variable '", variable, "' in machine '",
                                          machine->fsmName(), "' of '", object->name(), "'"}));
    }
}

}  // namespace brenloch
