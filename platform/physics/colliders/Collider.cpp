/*
 * Links a collider to the physics world: enabling adds it, disabling removes it, and trigger or
 * shape changes made in between are reported at once. Changes made while it is inactive stay in
 * its fields, with shapeDirty marking a stale shape. Derived classes supply the shape, box and
 * nearest point, and must call ShapeChanged when a size changes.
 */
#include "platform/physics/colliders/Collider.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/ColliderState.h"
#include "platform/physics/materials/PhysicsMaterial.h"
#include "platform/physics/world/PhysicsWorld.h"

namespace engine {

Collider::Collider() : state_(std::make_unique<ColliderState>()) {}

// Defined here because destroying state_ needs the complete ColliderState, which the header only
// declares.
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_)
        return;
    isTrigger_ = trigger;
    if (isActiveAndEnabled())
        PhysicsWorld::Get().ColliderKindChanged(*this);
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // Set even while inactive, so the mark is still there when the collider is next enabled.
    state_->shapeDirty = true;
    if (isActiveAndEnabled())
        PhysicsWorld::Get().ColliderShapeChanged(*this);
}

Vector3 Collider::worldCenter() const {
    // An uncentred shape on a root sits exactly at the root's local position, found without composing
    // the transform's matrix.
    const Transform& placed = transform();
    if (placed.IsRoot() && center_.x == 0.0f && center_.y == 0.0f && center_.z == 0.0f)
        return placed.localPosition();
    return placed.TransformPoint(center_);
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
    if (!isActiveAndEnabled())
        return {};
    // state_->body is part of the world's bookkeeping, so it is read after the sync and not
    // before.
    PhysicsWorld::Get().Sync();
    return state_->body;
}

Bounds Collider::bounds() const {
    return isActiveAndEnabled() ? WorldBounds() : Bounds();
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    // No active check, unlike bounds() and Raycast: a disabled collider still answers.
    return WorldClosestPoint(position);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    return isActiveAndEnabled() && PhysicsWorld::Get().RaycastOne(*this, ray, hit, maxDistance);
}

void Collider::EngineEnabled() {
    PhysicsWorld::Get().AddCollider(*this);
}

void Collider::EngineDisabled() {
    PhysicsWorld::Get().RemoveCollider(*this);
}

void Collider::Reflect(TypeBuilder<Collider>& type) {
    type.Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger)
        .Property("center", &Collider::center, &Collider::SetCenter)
        .Property("material", &Collider::material, &Collider::SetMaterial);
}
ENGINE_REFLECTION(Collider);

}  // namespace engine
