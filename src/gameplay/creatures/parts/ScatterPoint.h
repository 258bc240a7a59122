#pragma once

#include "platform/core/math/Vector3.h"

namespace brenloch {

// A random point within the radius of the anchor on x and z, at the anchor's height: where a thrown item
// lands.
engine::Vector3 ScatterAround(const engine::Vector3& anchor, float radius);

}  // namespace brenloch
