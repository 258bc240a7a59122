/*
 * Draws one random offset on entry, scales it by radius, adds it to the target's world position,
 * stores the sum and finishes in the same call.
 */
#include "src/coding/actions/pointer/RandomPointInSphereAction.h"

#include "platform/core/math/Random.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"

namespace brenloch {

void RandomPointInSphereAction::Reflect(engine::TypeBuilder<RandomPointInSphereAction>& type) {
    type.Field("gameObject", &RandomPointInSphereAction::gameObject)
        .Field("radius", &RandomPointInSphereAction::radius)
        .Field("store", &RandomPointInSphereAction::store);
}
ENGINE_REFLECTION(RandomPointInSphereAction);

void RandomPointInSphereAction::Reset() {
    gameObject = {};
    radius = {};
    store = {};
}

void RandomPointInSphereAction::OnEnter() {
    // Without a target, store keeps its earlier value and the action still finishes. The offset is
    // at most 1 long before scaling, so radius 3 around (10, 0, 0) gives an x between 7 and 13.
    if (const engine::Ref<engine::GameObject> target = fsm().GetOwnerDefaultTarget(gameObject))
        store.SetValue(target->transform().position() + engine::Random::insideUnitSphere() * radius.Value());
    Finish();
}

}  // namespace brenloch
