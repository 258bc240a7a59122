#pragma once

#include "platform/physics/colliders/Collider.h"

namespace engine {

// A ball of `radius` around the collider's centre; the largest axis of the object's scale scales it.
class SphereCollider final : public Collider {
public:
    ENGINE_REFLECTED(SphereCollider);

    float radius() const { return radius_; }
    void SetRadius(float radius);

private:
    float worldRadius() const;
    std::unique_ptr<btCollisionShape> CreateShape() const override;
    Bounds WorldBounds() const override;
    Vector3 WorldClosestPoint(const Vector3& position) const override;

    float radius_ = 0.5f;
};

}  // namespace engine
