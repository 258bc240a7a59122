#pragma once

#include <memory>

#include "platform/physics/world/BulletConversions.h"
#include "platform/physics/world/PhysicsProxy.h"
#include "platform/physics/world/WorldPose.h"

namespace engine {

class Rigidbody;
struct StaticGroup;

// Where a collider lives in the simulation. A solid collider of a body is a child of that body's shape,
// and one of several solid colliders of a static object a child of the object's StaticGroup; any other
// static collider and every trigger is a collision object of its own (a trigger of a body follows the
// body's transform and pairs as that body does).
struct ColliderState {
    enum class Placement { None, Standalone, BodyChild, StaticChild };

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> standalone;
    Placement placement = Placement::None;
    // The body the collider belongs to; the placement follows it at the next rebuild.
    Rigidbody* body = nullptr;
    // The group of a static child, as of the last rebuild.
    StaticGroup* staticGroup = nullptr;
    // The child of the body's or the group's compound shape; -1 when the body uses the collider's shape
    // directly.
    int childIndex = -1;
    // The broadphase group the standalone object was added with.
    int group = 0;
    WorldPose pose;
    bool shapeDirty = true;
    PhysicsProxy proxy;
};

}  // namespace engine
