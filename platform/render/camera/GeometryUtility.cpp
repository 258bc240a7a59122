#include "platform/render/camera/GeometryUtility.h"

#include <cmath>

#include "platform/render/camera/Camera.h"

namespace engine {
namespace {

// The plane a x + b y + c z + d >= 0 of the coefficients, scaled to a unit normal.
Plane PlaneOf(const Vector4& coefficients) {
    const Vector3 normal = coefficients.xyz();
    const float length = normal.magnitude();
    Plane plane;
    plane.normal = normal / length;
    plane.distance = coefficients.w / length;
    return plane;
}

}  // namespace

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix());
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& worldToProjection) {
    // A point is inside when -w <= x, y, z <= w in clip space; each bound is one row combination.
    const Vector4 x = worldToProjection.GetRow(0);
    const Vector4 y = worldToProjection.GetRow(1);
    const Vector4 z = worldToProjection.GetRow(2);
    const Vector4 w = worldToProjection.GetRow(3);
    return {PlaneOf(w + x), PlaneOf(w - x), PlaneOf(w + y), PlaneOf(w - y), PlaneOf(w + z), PlaneOf(w - z)};
}

bool GeometryUtility::TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
    for (const Plane& plane : planes) {
        // The box's corner farthest along the normal decides whether any of it is on the inner side.
        const Vector3& n = plane.normal;
        const float reach = std::abs(n.x) * bounds.extents.x + std::abs(n.y) * bounds.extents.y +
                            std::abs(n.z) * bounds.extents.z;
        if (plane.GetDistanceToPoint(bounds.center) + reach < 0.0f)
            return false;
    }
    return true;
}

}  // namespace engine
