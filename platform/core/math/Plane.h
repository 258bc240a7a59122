#pragma once

#include "platform/core/math/Ray.h"
#include "platform/core/math/Vector3.h"

namespace engine {

// The plane Dot(normal, p) + distance = 0, with a unit normal.
struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    Plane() = default;
    Plane(const Vector3& inNormal, float inDistance) : normal(inNormal.normalized()), distance(inDistance) {}
    Plane(const Vector3& inNormal, const Vector3& inPoint);
    // Through three points; the normal follows the engine's left-handed winding.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    Plane flipped() const { return {-normal, -distance}; }
    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(const Vector3& a, const Vector3& b) const { return GetSide(a) == GetSide(b); }
    Vector3 ClosestPointOnPlane(const Vector3& point) const {
        return point - normal * GetDistanceToPoint(point);
    }

    // Distance along the ray to the plane in `enter`. False when the ray is parallel (enter 0) or the
    // plane lies behind the origin (enter is then negative).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
