/*
 * Flies an item to its landing point with a linear tween, keeping its navigation agent disabled
 * meanwhile so that the agent does not compete for the position.
 */
#include "src/gameplay/creatures/parts/ItemFlight.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

namespace brenloch {

engine::Ref<engine::NavMeshAgent> ItemFlight::StopAgent(engine::GameObject& item) {
    const engine::Ref<engine::NavMeshAgent> agent = item.GetComponent<engine::NavMeshAgent>();
    if (agent != nullptr)
        agent->SetEnabled(false);
    return agent;
}

void ItemFlight::FlyTo(engine::GameObject& item, const engine::Vector3& landing) {
    const engine::Ref<engine::NavMeshAgent> agent = StopAgent(item);
    // The callback runs after FlyTo has returned, so it holds its own copy of the agent reference.
    // It enables the agent even if that was already off before the flight.
    engine::TransformTweens::Move(item.transform(), landing, kFlightSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete({item, [agent] {
                         if (agent != nullptr)
                             agent->SetEnabled(true);
                     }});
}

}  // namespace brenloch
