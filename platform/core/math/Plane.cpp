/*
 * Builds planes from a point or three points and intersects them with rays.
 */
#include "platform/core/math/Plane.h"

#include "platform/core/math/Mathf.h"

namespace engine {

// `distance` uses the member `normal`, already normalized because it is declared first.
Plane::Plane(const Vector3& inNormal, const Vector3& inPoint)
    : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c) : Plane(Vector3::Cross(b - a, c - a), a) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float alongNormal = Vector3::Dot(ray.direction(), normal);
    if (Mathf::Approximately(alongNormal, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // Heading against the normal from 6 above, -6 / -2 gives 3.
    enter = -GetDistanceToPoint(ray.origin()) / alongNormal;
    return enter > 0.0f;
}

}  // namespace engine
