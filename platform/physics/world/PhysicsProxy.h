#pragma once

#include <vector>

#include "platform/physics/world/CollisionGroups.h"

namespace engine {

class Collider;
class Rigidbody;

// What one Bullet collision object stands for, kept beside it as its user pointer, so that the pair scan
// after every step and the queries read one record instead of chasing the components.
struct PhysicsProxy {
    // The object's one collider; nullptr when it is a body's compound of `children`.
    Collider* collider = nullptr;
    const std::vector<Collider*>* children = nullptr;
    Rigidbody* body = nullptr;
    BodyKind kind = BodyKind::Static;
    bool trigger = false;
    // The one collider's instance id.
    int id = 0;
};

}  // namespace engine
