/*
 * Flattens a random point in a sphere onto the anchor's height, so landings gather more densely
 * near the anchor than at the edge.
 */
#include "src/gameplay/creatures/parts/ScatterPoint.h"

#include "platform/core/math/Random.h"

namespace brenloch {

engine::Vector3 ScatterAround(const engine::Vector3& anchor, float radius) {
    const engine::Vector3 offset = engine::Random::insideUnitSphere() * radius;
    return {anchor.x + offset.x, anchor.y, anchor.z + offset.z};
}

}  // namespace brenloch
