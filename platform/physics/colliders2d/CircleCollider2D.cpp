/*
 * Turns the radius and offset into a Box2D circle in the object's own plane.
 */
#include "platform/physics/colliders2d/CircleCollider2D.h"

#include <box2d/b2_circle_shape.h>

#include <algorithm>
#include <cmath>

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& type) {
    type.Inherits<Collider2D>().Property("radius", &CircleCollider2D::radius, &CircleCollider2D::SetRadius);
}
ENGINE_REFLECTION(CircleCollider2D);

std::unique_ptr<b2Shape> CircleCollider2D::CreateShape() const {
    constexpr float kSmallestRadius = 1e-4f;
    const Vector2 scale = planeScale();
    auto shape = std::make_unique<b2CircleShape>();
    // A circle cannot stretch into an ellipse, so one factor serves both axes: radius 0.5 at scale
    // (2, 3) gives 1.5. The offset below still scales per axis.
    shape->m_radius = std::max(std::fabs(radius_) * std::max(scale.x, scale.y), kSmallestRadius);
    shape->m_p = b2Vec2(offset().x * scale.x, offset().y * scale.y);
    return shape;
}

}  // namespace engine
