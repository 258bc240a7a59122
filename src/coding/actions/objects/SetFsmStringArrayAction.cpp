/*
 * Hands the values of source to a named array variable in another object's state machine. The
 * steps run once on entry and each guards the next: object, machine, element kind, then the write.
 * OnEnter finishes the action whatever the outcome.
 */
#include "src/coding/actions/objects/SetFsmStringArrayAction.h"

#include <string_view>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ActionHelpers.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace {

// Run puts the name straight after each of these texts, hence the trailing space.
constexpr std::string_view kFsmNotFoundWarning = "no state machine ";
constexpr std::string_view kArrayTypeError = "not a text array: ";

}  // namespace

void SetFsmStringArrayAction::Reflect(engine::TypeBuilder<SetFsmStringArrayAction>& type) {
    type.Field("gameObject", &SetFsmStringArrayAction::gameObject)
        .Field("fsmName", &SetFsmStringArrayAction::fsmName)
        .Field("variableName", &SetFsmStringArrayAction::variableName)
        .Field("source", &SetFsmStringArrayAction::source);
}
ENGINE_REFLECTION(SetFsmStringArrayAction);

void SetFsmStringArrayAction::Reset() {
    gameObject = {};
    fsmName = engine::FsmString(std::string());
    variableName = engine::FsmString(std::string());
    source = {};
}

void SetFsmStringArrayAction::OnEnter() {
    Run();
    Finish();
}

void SetFsmStringArrayAction::Run() {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(gameObject);
    // Unlike the two failures below, a missing object is not logged.
    if (object == nullptr)
        return;
    const engine::Ref<engine::FsmComponent> machine =
        ActionHelpers::GetGameObjectFsm(object, fsmName.Value());
    if (machine == nullptr) {
        LogError(TextRules::Concat({kFsmNotFoundWarning, fsmName.Value()}));
        return;
    }
    engine::FsmArray target = machine->fsmVariables().GetFsmArray(variableName.Value());
    // The element kind is checked before anything is written, so an array of another kind keeps
    // its values.
    if (target.elementKind() != engine::FsmKind::String) {
        LogError(TextRules::Concat({kArrayTypeError, variableName.Value()}));
        return;
    }
    // Values are set first and saved second, so that SaveChanges covers the ones just written.
    target.SetValues(source.Values());
    target.SaveChanges();
}

}  // namespace brenloch
