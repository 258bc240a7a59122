/*
 * Decides for each new pair whether Bullet may add it to the cache, by the filter groups first and
 * then by how full the cache is.
 */
#include "platform/physics/world/PairLimit.h"

#include <string>

#include "platform/core/app/Debug.h"

namespace engine {

PairLimit::PairLimit(const btOverlappingPairCache& cache) : cache_(&cache) {}

bool PairLimit::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    // Tested before the bound, so that a pair the masks refuse anyway does not set off the log.
    if ((first->m_collisionFilterGroup & second->m_collisionFilterMask) == 0 ||
        (second->m_collisionFilterGroup & first->m_collisionFilterMask) == 0)
        return false;
    if (cache_->getNumOverlappingPairs() < kMaxPairs)
        return true;
    if (!reported_) {
        reported_ = true;
        Debug::LogError("Physics: more than " + std::to_string(kMaxPairs) +
                        " pairs of colliders overlap at once; the pairs past them do not collide.");
    }
    return false;
}

}  // namespace engine
