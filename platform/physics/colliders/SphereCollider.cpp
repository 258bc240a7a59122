/*
 * Feeds one scaled radius to the Bullet shape, the bounding box and the nearest point, so the
 * three agree on the ball's size.
 */
#include "platform/physics/colliders/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/PointOnBall.h"
#include "platform/physics/colliders/ShapeScale.h"
#include "platform/physics/world/BulletConversions.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

float SphereCollider::worldRadius() const {
    // A radius of 0.5 under scale (1, -3, 2) gives 0.5 * 3 = 1.5; a negative radius counts by its
    // size, and zero becomes 1e-4.
    return std::max(std::fabs(radius_) * LargestComponent(AbsoluteScale(transform())), kSmallestShapeSize);
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape() const {
    return std::make_unique<btSphereShape>(worldRadius());
}

Bounds SphereCollider::WorldBounds() const {
    // Bounds takes full edge lengths, hence the diameter.
    return Bounds(worldCenter(), Vector3::one() * (2.0f * worldRadius()));
}

Vector3 SphereCollider::WorldClosestPoint(const Vector3& position) const {
    return PointOnBall(worldCenter(), worldRadius(), position);
}

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& type) {
    type.Inherits<Collider>().Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}
ENGINE_REFLECTION(SphereCollider);

}  // namespace engine
