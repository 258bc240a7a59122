#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {

// Bounds the pairs of colliders with overlapping bounds that Bullet keeps at once (its pair cache), and
// with them the memory of their contacts, which for many bodies in one place grows with their count
// squared: past kMaxPairs no new pair is made, and the first refusal of a world is logged. Below the
// bound it passes what Bullet's own filter would, the pairs whose groups are each in the other's mask.
class PairLimit : public btOverlapFilterCallback {
public:
    static constexpr int kMaxPairs = 65'536;

    explicit PairLimit(const btOverlappingPairCache& cache);

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

private:
    const btOverlappingPairCache* cache_;
    mutable bool reported_ = false;
};

}  // namespace engine
