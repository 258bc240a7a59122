#pragma once

namespace engine {

// Which simulated objects may form a pair, as Bullet broadphase groups and masks. A pair needs a body: a
// trigger pairs with anything that has one (kinematic bodies included, which Bullet's own filter would
// drop against static objects), a solid collider only when one side is a dynamic body.
enum class BodyKind { Static = 0, Kinematic = 1, Dynamic = 2 };

constexpr bool PairAllowed(BodyKind a, bool triggerA, BodyKind b, bool triggerB) {
    if (triggerA || triggerB)
        return a != BodyKind::Static || b != BodyKind::Static;
    return a == BodyKind::Dynamic || b == BodyKind::Dynamic;
}

constexpr int CollisionGroup(BodyKind kind, bool trigger) {
    return 1 << (static_cast<int>(kind) * 2 + (trigger ? 1 : 0));
}

constexpr int CollisionMask(BodyKind kind, bool trigger) {
    int mask = 0;
    for (const BodyKind other : {BodyKind::Static, BodyKind::Kinematic, BodyKind::Dynamic}) {
        for (const bool otherTrigger : {false, true}) {
            if (PairAllowed(kind, trigger, other, otherTrigger))
                mask |= CollisionGroup(other, otherTrigger);
        }
    }
    return mask;
}

}  // namespace engine
