#pragma once

#include "platform/core/math/Vector3.h"

namespace engine {

// The result of a navigation-mesh sample or ray: the point found, its distance from the query's start,
// the edge normal a ray stopped at, the area mask of the polygon and whether anything was found.
struct NavMeshHit {
    Vector3 position;
    Vector3 normal;
    float distance = 0.0f;
    int mask = 0;
    bool hit = false;
};

}  // namespace engine
