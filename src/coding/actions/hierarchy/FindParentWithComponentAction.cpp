/*
 * Climbs from the target's parent towards the root until an ancestor has a component of the named
 * type, then reports the outcome as an FSM event. Run sends exactly one of found and notFound on
 * each path, and OnEnter finishes the action afterwards. The search happens once per entry into
 * the state.
 */
#include "src/coding/actions/hierarchy/FindParentWithComponentAction.h"

#include <string_view>

#include "platform/core/object/Component.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/ReflectedMembers.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace {

constexpr std::string_view kInvalidComponentTypeError = "no component type named ";

}  // namespace

void FindParentWithComponentAction::Reflect(engine::TypeBuilder<FindParentWithComponentAction>& type) {
    type.Field("target", &FindParentWithComponentAction::target)
        .Field("typeName", &FindParentWithComponentAction::typeName)
        .Field("store", &FindParentWithComponentAction::store)
        .Field("found", &FindParentWithComponentAction::found)
        .Field("notFound", &FindParentWithComponentAction::notFound);
}
ENGINE_REFLECTION(FindParentWithComponentAction);

void FindParentWithComponentAction::Reset() {
    target = {};
    typeName = engine::FsmString(std::string());
    store = {};
    found = {};
    notFound = {};
}

void FindParentWithComponentAction::OnEnter() {
    Run();
    Finish();
}

void FindParentWithComponentAction::Run() {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target);
    // Here and for a bad type name below, store keeps its old value; it is cleared only after a
    // full search without a match.
    if (object == nullptr) {
        fsm().Event(notFound);
        return;
    }
    const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName.Value());
    // The registry can also hold types that are not components, so finding the name is not enough.
    // An empty or misspelt name takes this path too if nothing is registered under it.
    if (type == nullptr || !engine::ReflectedMembers::IsComponentType(*type)) {
        LogError(TextRules::Concat({kInvalidComponentTypeError, typeName.Value()}));
        fsm().Event(notFound);
        return;
    }
    for (engine::Transform* ancestor = object->transform().parent(); ancestor != nullptr;
         ancestor = ancestor->parent()) {
        if (engine::Ref<engine::Component> component =
                engine::ReflectedMembers::GetComponent(ancestor->gameObject(), *type)) {
            // The value is stored before the event is sent, so whatever reacts to found reads the
            // new component.
            store.SetValue(engine::Ref<engine::Object>(component.get()));
            fsm().Event(found);
            return;
        }
    }
    store.SetValue(nullptr);
    fsm().Event(notFound);
}

}  // namespace brenloch
