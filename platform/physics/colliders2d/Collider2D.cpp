/*
 * Registers a flat collider with the 2D world while it is enabled and gives derived shapes the
 * scale to build with.
 */
#include "platform/physics/colliders2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/world2d/Physics2DWorld.h"

namespace engine {

namespace {

// Box2D refuses shapes without area; a collider scaled flat keeps this much.
constexpr float kSmallestScale = 1e-4f;

}  // namespace

void Collider2D::Reflect(TypeBuilder<Collider2D>& type) {
    type.Property("offset", &Collider2D::offset, &Collider2D::SetOffset);
}
ENGINE_REFLECTION(Collider2D);

Vector2 Collider2D::planeScale() const {
    const Vector3 scale = transform().lossyScale();
    // Scale (-2, 0, 5) gives (2, 0.0001): the sign is dropped, z plays no part and a flat axis is
    // raised to the minimum.
    return {std::max(std::fabs(scale.x), kSmallestScale), std::max(std::fabs(scale.y), kSmallestScale)};
}

void Collider2D::EngineEnabled() {
    Physics2DWorld::Get().AddCollider(*this);
}

void Collider2D::EngineDisabled() {
    Physics2DWorld::Get().RemoveCollider(*this);
}

}  // namespace engine
