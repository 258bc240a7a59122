/*
 * Builds the Bullet box and answers bounds and closest-point queries, all from the same world half
 * extents, so the three agree on size. These are worked out from the transform at each call, not
 * cached.
 */
#include "platform/physics/colliders/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/ShapeScale.h"
#include "platform/physics/world/BulletConversions.h"

namespace engine {
namespace {

// Bullet rounds a box's edges by its margin; a margin far below the box's size keeps the edges sharp
// where it matters and the contacts stable.
constexpr float kLargestMargin = 0.04f;

Vector3 Absolute(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

// Signs are dropped, so mirrored objects keep a valid box: size 2 at scale -3 gives a half extent
// of 3. The lower limit keeps a flat box from having no thickness.
Vector3 BoxCollider::worldHalfExtents() const {
    const Vector3 half = Vector3::Scale(Absolute(size_), AbsoluteScale(transform())) * 0.5f;
    return Vector3::Max(half, Vector3::one() * kSmallestShapeSize);
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape() const {
    const Vector3 half = worldHalfExtents();
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // A quarter of the thinnest half extent, up to the limit: half 0.05 gives 0.0125, half 1 gives
    // 0.04.
    box->setMargin(std::min(kLargestMargin, 0.25f * std::min({half.x, half.y, half.z})));
    return box;
}

Bounds BoxCollider::WorldBounds() const {
    const Vector3 half = worldHalfExtents();
    const Quaternion rotation = transform().rotation();
    // Sums the reach of the three turned half edges on each world axis. A unit half-extent box
    // turned 45° about Y reaches 1.414 on X and Z, and 1 on Y.
    const Vector3 extents = Absolute(rotation * Vector3(half.x, 0, 0)) +
                            Absolute(rotation * Vector3(0, half.y, 0)) +
                            Absolute(rotation * Vector3(0, 0, half.z));
    return Bounds(worldCenter(), extents * 2.0f);
}

Vector3 BoxCollider::WorldClosestPoint(const Vector3& position) const {
    const Vector3 half = worldHalfExtents();
    const Quaternion rotation = transform().rotation();
    const Vector3 center = worldCenter();
    const Vector3 local = Quaternion::Inverse(rotation) * (position - center);
    const Vector3 clamped = Vector3::Min(Vector3::Max(local, half * -1.0f), half);
    // A point inside is returned as given, free of rotation rounding.
    if (clamped.x == local.x && clamped.y == local.y && clamped.z == local.z)
        return position;
    return center + rotation * clamped;
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& type) {
    type.Inherits<Collider>().Property("size", &BoxCollider::size, &BoxCollider::SetSize);
}
ENGINE_REFLECTION(BoxCollider);

}  // namespace engine
