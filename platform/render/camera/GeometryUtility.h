#pragma once

#include <array>
#include <span>

#include "platform/core/math/Bounds.h"
#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Plane.h"

namespace engine {

class Camera;

// Culling helpers: the planes of a camera's view volume and the test of a box against planes.
class GeometryUtility {
public:
    // Left, right, bottom, top, near and far, with normals pointing into the view volume.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    // The same for any world-to-clip matrix (projection times world-to-camera).
    static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& worldToProjection);
    // True when the box is inside every plane or crosses one (the side the normals point to is in).
    static bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);
};

}  // namespace engine
