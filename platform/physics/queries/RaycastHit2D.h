#pragma once

#include "platform/core/math/Vector2.h"
#include "platform/core/object/Ref.h"

namespace engine {

class Collider2D;
class Transform;

// What a 2D ray hit: where, the surface normal there, how far from the origin, and what. Empty (no
// collider) when the ray hit nothing.
struct RaycastHit2D {
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    Ref<Collider2D> collider;
    Ref<Transform> transform;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
