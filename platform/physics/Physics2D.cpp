/*
 * Forwards the 2D ray query to Physics2DWorld with its arguments unchanged; the world does the
 * search and fills the hit.
 */
#include "platform/physics/Physics2D.h"

#include "platform/physics/world2d/Physics2DWorld.h"

namespace engine {

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                int layerMask) {
    return Physics2DWorld::Get().Raycast(origin, direction, distance, layerMask);
}

}  // namespace engine
