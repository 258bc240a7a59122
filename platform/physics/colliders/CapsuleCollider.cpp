/*
 * Reduces the capsule to a world-space segment and a radius, from which the Bullet shape, the
 * bounds and the closest point are all derived. The segment joins the centres of the two end caps
 * and is recomputed from the transform at each call.
 */
#include "platform/physics/colliders/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/PointOnBall.h"
#include "platform/physics/colliders/ShapeScale.h"
#include "platform/physics/world/BulletConversions.h"

namespace engine {
namespace {

float Along(const Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

Vector3 Axis(int axis) {
    return axis == 0 ? Vector3::right() : axis == 1 ? Vector3::up() : Vector3::forward();
}

}  // namespace

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // The index selects X, Y or Z; a refused value leaves the old direction and shape in place.
    if (direction < 0 || direction > 2) {
        Debug::LogError("CapsuleCollider: the direction must be 0, 1 or 2, not " + std::to_string(direction),
                        this);
        return;
    }
    direction_ = direction;
    ShapeChanged();
}

CapsuleCollider::Segment CapsuleCollider::worldSegment() const {
    const Vector3 scale = AbsoluteScale(transform());
    float across = 0.0f;
    // The caps stay round under uneven scale, so the larger of the two scales across the axis sets
    // the radius: direction 1 with scale (2, 1, 3) uses 3.
    for (int axis = 0; axis < 3; ++axis) {
        if (axis != direction_)
            across = std::max(across, Along(scale, axis));
    }
    const float radius = std::max(std::fabs(radius_) * across, kSmallestShapeSize);
    // The height includes both caps. Height 2 with radius 0.5 leaves a half segment of 0.5; height
    // 0.5 would give -0.25, which is raised to 0 and makes a ball.
    const float half = std::max(0.0f, std::fabs(height_) * Along(scale, direction_) * 0.5f - radius);
    const Vector3 center = worldCenter();
    const Vector3 offset = transform().rotation() * (Axis(direction_) * half);
    return {center - offset, center + offset, radius};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape() const {
    const Segment segment = worldSegment();
    // Bullet's capsule height leaves out the caps, so it is the distance between their centres: 1
    // for height 2 and radius 0.5.
    const float cylinder = (segment.b - segment.a).magnitude();
    if (direction_ == 0)
        return std::make_unique<btCapsuleShapeX>(segment.radius, cylinder);
    if (direction_ == 2)
        return std::make_unique<btCapsuleShapeZ>(segment.radius, cylinder);
    return std::make_unique<btCapsuleShape>(segment.radius, cylinder);
}

Bounds CapsuleCollider::WorldBounds() const {
    const Segment segment = worldSegment();
    Bounds bounds;
    // The end points are sorted per axis because the rotation can put either one lower.
    bounds.SetMinMax(Vector3::Min(segment.a, segment.b) - Vector3::one() * segment.radius,
                     Vector3::Max(segment.a, segment.b) + Vector3::one() * segment.radius);
    return bounds;
}

Vector3 CapsuleCollider::WorldClosestPoint(const Vector3& position) const {
    const Segment segment = worldSegment();
    const Vector3 along = segment.b - segment.a;
    // The squared length: dividing the dot product by it gives the fraction along the segment
    // without a square root. It is zero for a ball, where t stays 0.
    const float length = along.sqrMagnitude();
    const float t =
        length > 0.0f ? std::clamp(Vector3::Dot(position - segment.a, along) / length, 0.0f, 1.0f) : 0.0f;
    return PointOnBall(segment.a + along * t, segment.radius, position);
}

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& type) {
    type.Inherits<Collider>()
        .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
}
ENGINE_REFLECTION(CapsuleCollider);

}  // namespace engine
