/*
 * Turns a facing and a surface normal into a rotation for a flat effect.
 */
#include "src/level/effects/SurfaceRotation.h"

namespace brenloch {

engine::Quaternion SurfaceAlignedRotation(const engine::Vector3& facing, const engine::Vector3& normal) {
    const engine::Vector3 alongSurface = engine::Vector3::ProjectOnPlane(facing, normal);
    const engine::Vector3 angles = engine::Quaternion::LookRotation(alongSurface, normal).eulerAngles();
    // Facing +z on level ground gives angles of 0, 0, 0 and so a result of -90, 0, 0.
    return engine::Quaternion::Euler(angles.x - 90.0f, angles.y, angles.z);
}

}  // namespace brenloch
