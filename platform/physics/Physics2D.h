#pragma once

#include "platform/core/math/Vector2.h"
#include "platform/physics/Physics.h"
#include "platform/physics/queries/RaycastHit2D.h"

namespace engine {

// The queries of the scene's 2D colliders (BoxCollider2D, CircleCollider2D) in the world's XY plane.
// Layers are those of the colliders' objects at query time.
class Physics2D {
public:
    static constexpr int kDefaultRaycastLayers = Physics::kDefaultRaycastLayers;

    // The nearest collider along the ray, or an empty hit. A ray that starts inside a collider hits it
    // at distance 0 with the point at the origin; a zero direction only tests the origin.
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction,
                                float distance = Physics::kInfinity, int layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
