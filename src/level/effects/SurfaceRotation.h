#pragma once

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"

namespace brenloch {

// The rotation that lays a flat effect (a footprint, a decal) on a surface of that normal: the look
// rotation along `facing` projected onto the surface, tipped up by 90 degrees about its own x axis, so the
// effect's local z stands along the normal and its local -y points where `facing` points on the surface.
engine::Quaternion SurfaceAlignedRotation(const engine::Vector3& facing, const engine::Vector3& normal);

}  // namespace brenloch
