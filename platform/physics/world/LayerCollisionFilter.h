#pragma once

class btCollisionDispatcher;

namespace engine {

// Drops, after each pair's collision test, the contact points of colliders whose layers the current
// layer table has pass through each other; the pair then neither collides nor reports. Tested at every
// step, so a layer change or a matrix change applies at the next one.
class LayerCollisionFilter {
public:
    static void Install(btCollisionDispatcher& dispatcher);
};

}  // namespace engine
