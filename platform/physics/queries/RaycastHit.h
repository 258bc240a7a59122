#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a ray or a sweep hit: where, the surface normal there, how far along the cast, and what. The
// transform is the body's when the collider belongs to one, else the collider's own.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Ref<Transform> transform;
};

}  // namespace engine
