/*
 * Turns the size and offset into a Box2D polygon, scaled but left unrotated.
 */
#include "platform/physics/colliders2d/BoxCollider2D.h"

#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& type) {
    type.Inherits<Collider2D>().Property("size", &BoxCollider2D::size, &BoxCollider2D::SetSize);
}
ENGINE_REFLECTION(BoxCollider2D);

std::unique_ptr<b2Shape> BoxCollider2D::CreateShape() const {
    constexpr float kSmallestHalf = 1e-4f;
    const Vector2 scale = planeScale();
    auto shape = std::make_unique<b2PolygonShape>();
    // SetAsBox takes half extents: a size of 3 at scale 2 gives 3 * 2 * 0.5 = 3. The clamp keeps a
    // zero size from making a box without area.
    shape->SetAsBox(std::max(std::fabs(size_.x) * scale.x * 0.5f, kSmallestHalf),
                    std::max(std::fabs(size_.y) * scale.y * 0.5f, kSmallestHalf),
                    b2Vec2(offset().x * scale.x, offset().y * scale.y), 0.0f);
    return shape;
}

}  // namespace engine
