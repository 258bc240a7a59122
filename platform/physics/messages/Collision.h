#pragma once

#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/physics/messages/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// The other side of a collision that began, as OnCollisionEnter receives it.
struct Collision {
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    Ref<Rigidbody> rigidbody;
    std::vector<ContactPoint> contacts;
};

}  // namespace engine
