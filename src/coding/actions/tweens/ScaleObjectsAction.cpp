/*
 * Applies one scale vector to the objects of an array, once on entry or again on each update.
 * Entry and update share ScaleAll, which keeps no state between passes: array, factor and activity
 * are read afresh each time.
 */
#include "src/coding/actions/tweens/ScaleObjectsAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"

namespace brenloch {

void ScaleObjectsAction::Reflect(engine::TypeBuilder<ScaleObjectsAction>& type) {
    type.Field("gameObjects", &ScaleObjectsAction::gameObjects)
        .Field("scale", &ScaleObjectsAction::scale)
        .Field("multiply", &ScaleObjectsAction::multiply)
        .Field("activeOnly", &ScaleObjectsAction::activeOnly)
        .Field("everyFrame", &ScaleObjectsAction::everyFrame);
}
ENGINE_REFLECTION(ScaleObjectsAction);

void ScaleObjectsAction::Reset() {
    gameObjects = {};
    scale = engine::Vector3::one();
    multiply = true;
    activeOnly = true;
    everyFrame = false;
}

void ScaleObjectsAction::OnEnter() {
    ScaleAll();
    if (!everyFrame)
        Finish();
}

// Reached only with everyFrame set, since OnEnter finishes otherwise. With multiply the passes
// compound: a factor of 2 gives 2, 4 and then 8 times the first scale.
void ScaleObjectsAction::OnUpdate() {
    ScaleAll();
}

void ScaleObjectsAction::ScaleAll() {
    const engine::Vector3 factor = scale.Value();
    for (const engine::FsmValue& value : gameObjects.Values()) {
        const engine::Ref<engine::GameObject> object = ArrayValues::ObjectOf(value);
        if (object == nullptr || (activeOnly && !object->activeInHierarchy()))
            continue;
        engine::Transform& transform = object->transform();
        // Multiplying (1, 2, 3) by (2, 2, 0.5) gives (2, 4, 1.5). An object listed twice is
        // multiplied twice, while plain setting gives the same result either way.
        transform.SetLocalScale(multiply ? engine::Vector3::Scale(transform.localScale(), factor) : factor);
    }
}

}  // namespace brenloch
