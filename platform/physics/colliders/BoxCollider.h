#pragma once

#include "platform/physics/colliders/Collider.h"

namespace engine {

// A box of `size` (in the object's own space) around the collider's centre, turned with the object.
class BoxCollider final : public Collider {
public:
    ENGINE_REFLECTED(BoxCollider);

    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);

private:
    Vector3 worldHalfExtents() const;
    std::unique_ptr<btCollisionShape> CreateShape() const override;
    Bounds WorldBounds() const override;
    Vector3 WorldClosestPoint(const Vector3& position) const override;

    Vector3 size_ = Vector3::one();
};

}  // namespace engine
