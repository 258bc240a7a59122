/*
 * Copies a string variable from another object's state machine to the end of an array variable.
 * Run resolves the object, then the machine, then the variable, and leaves the array untouched if
 * either of the first two is missing. The work is done once, on entering the state.
 */
#include "src/coding/actions/arrays/AppendFsmStringToArrayAction.h"

#include <string_view>
#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ActionHelpers.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace {

constexpr std::string_view kFsmNotFoundWarning = "AppendFsmStringToArrayAction: no state machine ";

}  // namespace

void AppendFsmStringToArrayAction::Reflect(engine::TypeBuilder<AppendFsmStringToArrayAction>& type) {
    type.Field("target", &AppendFsmStringToArrayAction::target)
        .Field("fsmName", &AppendFsmStringToArrayAction::fsmName)
        .Field("variableName", &AppendFsmStringToArrayAction::variableName)
        .Field("texts", &AppendFsmStringToArrayAction::texts);
}
ENGINE_REFLECTION(AppendFsmStringToArrayAction);

void AppendFsmStringToArrayAction::Reset() {
    target = {};
    fsmName = engine::FsmString(std::string());
    variableName = engine::FsmString(std::string());
    texts = {};
}

void AppendFsmStringToArrayAction::OnEnter() {
    Run();
    // Finishes even when Run returned early, so a missing target or machine does not keep the
    // action running.
    Finish();
}

void AppendFsmStringToArrayAction::Run() {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target);
    if (object == nullptr)
        return;
    // The lookup falls back to the object's first machine, so an unmatched name still appends that
    // machine's variable; null means the object has no machine.
    const engine::Ref<engine::FsmComponent> machine =
        ActionHelpers::GetGameObjectFsm(object, fsmName.Value());
    if (machine == nullptr) {
        engine::Debug::LogWarning(TextRules::Concat({kFsmNotFoundWarning, fsmName.Value()}));
        return;
    }
    // The array is extended through a copy: three elements become four, the new one last, and
    // SetValues puts the full list back before SaveChanges.
    std::vector<engine::FsmValue> values = texts.Values();
    values.emplace_back(machine->fsmVariables().GetFsmString(variableName.Value()).Value());
    texts.SetValues(std::move(values));
    texts.SaveChanges();
}

}  // namespace brenloch
