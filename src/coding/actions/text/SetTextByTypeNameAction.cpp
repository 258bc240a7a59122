/*
 * Writes a string to a text component that is found at run time. Apply tries three ways in order
 * and stops at the first that fits: the types listed by name, the engine's own Text, then a
 * component with a settable text member. Nothing is cached, so with everyFrame on the search is
 * repeated on each update and follows components added or removed in between.
 */
#include "src/coding/actions/text/SetTextByTypeNameAction.h"

#include <memory>
#include <string>

#include "platform/core/object/Component.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/ReflectedMembers.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/ui/canvas/Text.h"

namespace brenloch {

void SetTextByTypeNameAction::Reflect(engine::TypeBuilder<SetTextByTypeNameAction>& type) {
    type.Field("gameObject", &SetTextByTypeNameAction::gameObject)
        .Field("text", &SetTextByTypeNameAction::text)
        .Field("everyFrame", &SetTextByTypeNameAction::everyFrame);
}
ENGINE_REFLECTION(SetTextByTypeNameAction);

void SetTextByTypeNameAction::Reset() {
    gameObject = {};
    text = {};
    everyFrame = false;
}

void SetTextByTypeNameAction::OnEnter() {
    Apply();
    if (!everyFrame)
        Finish();
}

void SetTextByTypeNameAction::OnUpdate() {
    Apply();
}

void SetTextByTypeNameAction::Apply() {
    const engine::Ref<engine::GameObject> target = fsm().GetOwnerDefaultTarget(gameObject);
    if (target == nullptr)
        return;
    const std::string value = text.Value();
    if (SetNamedTextType(*target, value))
        return;
    if (const engine::Ref<engine::Text> legacy = target->GetComponent<engine::Text>()) {
        legacy->SetText(value);
        return;
    }
    // The last resort; its result is dropped, so a target with no fitting member stays unchanged
    // without a message.
    SetFirstTextMember(*target, value);
}

bool SetTextByTypeNameAction::SetNamedTextType(const engine::GameObject& target, const std::string& value) {
    // The order of the names decides: on a target carrying both types only the RtlText is set,
    // since the loop returns at the first component found.
    for (const std::string_view typeName : kTextTypeNames) {
        // An unregistered name gives a null type and is passed over just like a type the target
        // lacks.
        const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName);
        const engine::Ref<engine::Component> component =
            type != nullptr ? engine::ReflectedMembers::GetComponent(target, *type) : nullptr;
        if (component == nullptr)
            continue;
        // The result is not looked at: finding the component is enough to return true and keep
        // Apply from trying the other ways.
        engine::ReflectedMembers::SetFromText(*component, kTextMemberName, value);
        // The refresh names are tried in their listed order, after the text is set, so that a
        // refresh works on the new value.
        for (const std::string_view method : kRefreshMethodNames)
            engine::ReflectedMembers::InvokeParameterless(*component, method);
        return true;
    }
    return false;
}

bool SetTextByTypeNameAction::SetFirstTextMember(const engine::GameObject& target, const std::string& value) {
    // Components are tried in the order the object holds them, and the first to accept the value
    // ends the search, so later ones keep their text.
    for (const std::shared_ptr<engine::Component>& component : target.components())
        if (engine::ReflectedMembers::SetFromText(*component, kTextMemberName, value))
            return true;
    return false;
}

}  // namespace brenloch
