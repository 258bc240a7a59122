#pragma once

#include <memory>
#include <vector>

#include "platform/physics/world/BulletConversions.h"
#include "platform/physics/world/PhysicsProxy.h"

namespace engine {

class Collider;

// The solid colliders of one static game object that carries more than one, simulated as one collision
// object whose compound shape holds each at its world pose. As collision objects of their own, colliders
// in one spot would each be paired in the broadphase with all the others: their count squared at every
// placement. The compound keeps no tree of its children, whose insertion degenerates in the same way for
// children in one spot; what touches the group tests each child's bounds instead, once per pair and step.
struct StaticGroup {
    std::vector<Collider*> solids;
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btCollisionObject> object = std::make_unique<btCollisionObject>();
    PhysicsProxy proxy;
    // Out of the world until the next rebuild: a child's shape or the list of children changed.
    bool dirty = true;
};

}  // namespace engine
