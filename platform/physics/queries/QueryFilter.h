#pragma once

#include "platform/core/object/GameObject.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/queries/QueryTriggerInteraction.h"

namespace engine {

// Which colliders a query reports: running ones on a layer of the mask, triggers only when asked for.
struct QueryFilter {
    int layerMask = 0;
    bool hitTriggers = true;

    QueryFilter(int mask, QueryTriggerInteraction triggers, bool globalHitTriggers)
        : layerMask(mask),
          hitTriggers(triggers == QueryTriggerInteraction::Collide ||
                      (triggers == QueryTriggerInteraction::UseGlobal && globalHitTriggers)) {}

    bool Accepts(const Collider& collider) const {
        const int layer = collider.gameObject().layer();
        return collider.isActiveAndEnabled() && layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0 &&
               (hitTriggers || !collider.isTrigger());
    }
};

}  // namespace engine
