#pragma once

#include <memory>
#include <vector>

#include "platform/physics/world/BulletConversions.h"
#include "platform/physics/world/PhysicsProxy.h"
#include "platform/physics/world/WorldPose.h"

namespace engine {

class Collider;

// The Bullet body behind a live Rigidbody: its shape (the single solid collider's own, or a compound of
// all of them in creation order) and the pose its transform had when physics last looked.
struct BodyState {
    std::unique_ptr<btRigidBody> body;
    // Owned here when the body's shape is a compound, or the stand-in of a body without solid colliders.
    std::unique_ptr<btCollisionShape> ownShape;
    std::vector<Collider*> solids;
    WorldPose pose;
    // The Bullet pose last written to the transform; an unmoved body is not written again.
    btTransform written = btTransform::getIdentity();
    bool shapeDirty = true;
    PhysicsProxy proxy;
};

}  // namespace engine
