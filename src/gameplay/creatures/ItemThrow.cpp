/*
 * Moves items between creatures and the ground: ScatterAround picks a landing point and ThrowItem
 * flies an item to a given point, returning the tween so that the caller can go on configuring it.
 */
#include "src/gameplay/creatures/ItemThrow.h"

#include "platform/core/math/Random.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

namespace brenloch {

engine::Tween ThrowItem(engine::GameObject& item, const engine::Vector3& point) {
    const engine::Ref<engine::NavMeshAgent> agent = item.GetComponent<engine::NavMeshAgent>();
    if (agent != nullptr)
        agent->SetEnabled(false);
    return engine::TransformTweens::Move(item.transform(), point, kItemFlightSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([agent] {
            // An item without an agent flies too, so the null check is needed again on landing.
            if (agent != nullptr)
                agent->SetEnabled(true);
        });
}

engine::Vector3 ScatterAround(const engine::Vector3& anchor, float radius) {
    // The height of the sample is dropped, so the point never lies farther out than the radius.
    // With radius 2, a sample of (0.5, 0.8, 0) lands 1 unit from the anchor in x.
    const engine::Vector3 offset = engine::Random::insideUnitSphere() * radius;
    return {anchor.x + offset.x, anchor.y, anchor.z + offset.z};
}

}  // namespace brenloch
