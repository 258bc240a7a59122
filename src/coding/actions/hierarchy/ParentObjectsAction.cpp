/*
 * Moves a list of game objects under one new parent, once on entering the state.
 * ArrayValues::Objects turns the FSM array into the objects to move.
 */
#include "src/coding/actions/hierarchy/ParentObjectsAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"

namespace brenloch {

void ParentObjectsAction::Reflect(engine::TypeBuilder<ParentObjectsAction>& type) {
    type.Field("gameObjects", &ParentObjectsAction::gameObjects)
        .Field("parent", &ParentObjectsAction::parent)
        .Field("worldPositionStays", &ParentObjectsAction::worldPositionStays);
}
ENGINE_REFLECTION(ParentObjectsAction);

void ParentObjectsAction::Reset() {
    gameObjects = {};
    parent = {};
    worldPositionStays = engine::FsmBool(true);
}

void ParentObjectsAction::OnEnter() {
    Run();
    Finish();
}

void ParentObjectsAction::Run() {
    const engine::Ref<engine::GameObject> newParent = parent.Value();
    // A missing parent means no change: without this return there would be no transform to attach
    // to, and the objects are not detached to the scene root instead.
    if (newParent == nullptr)
        return;
    for (const engine::Ref<engine::GameObject>& object : ArrayValues::Objects(gameObjects))
        object->transform().SetParent(&newParent->transform(), worldPositionStays.Value());
}

}  // namespace brenloch
