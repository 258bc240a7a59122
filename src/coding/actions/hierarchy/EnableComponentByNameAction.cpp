/*
 * Switches a behaviour on or off, choosing it by a type name given as text. OnEnter and OnUpdate
 * share Run, which resolves the target, looks the type up in the registry and remembers the
 * component it found. An everyFrame action therefore skips the lookup while target and name stay
 * the same; without everyFrame it finishes after the first run.
 */
#include "src/coding/actions/hierarchy/EnableComponentByNameAction.h"

#include <string>
#include <string_view>

#include "platform/core/object/Behaviour.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/ReflectedMembers.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace {

// A component type's registered name is tried as prefix + name + suffix, then as name + second suffix.
constexpr std::string_view kTypeNamePrefix = "";
constexpr std::string_view kTypeNameSuffix = "";
constexpr std::string_view kTypeNameSuffix2 = "Component";

// Gives null when neither spelling is registered. If the first lookup fails for "Light", the
// second one asks for "LightComponent".
const engine::TypeInfo* TypeNamed(const std::string& name) {
    if (const engine::TypeInfo* type =
            engine::TypeRegistry::Find(TextRules::Concat({kTypeNamePrefix, name, kTypeNameSuffix})))
        return type;
    return engine::TypeRegistry::Find(TextRules::Concat({name, kTypeNameSuffix2}));
}

}  // namespace

void EnableComponentByNameAction::Reflect(engine::TypeBuilder<EnableComponentByNameAction>& type) {
    type.Field("target", &EnableComponentByNameAction::target)
        .Field("componentName", &EnableComponentByNameAction::componentName)
        .Field("enable", &EnableComponentByNameAction::enable)
        .Field("everyFrame", &EnableComponentByNameAction::everyFrame);
}
ENGINE_REFLECTION(EnableComponentByNameAction);

void EnableComponentByNameAction::Reset() {
    target = {};
    componentName = engine::FsmString(std::string());
    enable = engine::FsmBool(true);
    everyFrame = false;
}

void EnableComponentByNameAction::OnEnter() {
    Run();
    if (!everyFrame)
        Finish();
}

void EnableComponentByNameAction::OnUpdate() {
    Run();
}

void EnableComponentByNameAction::Run() {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target);
    const std::string name = componentName.Value();
    if (object == nullptr || name.empty())
        return;
    // The component found last serves while the target and the name stay; either may change between runs.
    if (object != lastTarget_ || name != lastName_ || lastComponent_ == nullptr) {
        // A failed lookup leaves lastComponent_ null, which makes the condition above true again
        // on the next run, so a component added later is still found.
        const engine::TypeInfo* type = TypeNamed(name);
        lastTarget_ = object;
        lastName_ = name;
        lastComponent_ = type != nullptr ? engine::ReflectedMembers::GetComponent(*object, *type) : nullptr;
    }
    // The cast gives null both for no component and for a component that is not a Behaviour;
    // neither has an enabled state to set here, so the run does nothing.
    if (auto* behaviour = dynamic_cast<engine::Behaviour*>(lastComponent_.get()))
        behaviour->SetEnabled(enable.Value());
}

}  // namespace brenloch
