#pragma once

#include "platform/physics/colliders/Collider.h"

namespace engine {

// A capsule around the collider's centre along one of the object's axes (`direction` 0, 1 or 2 for x, y,
// z): `height` from tip to tip, caps of `radius`.
class CapsuleCollider final : public Collider {
public:
    ENGINE_REFLECTED(CapsuleCollider);

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    // A direction other than 0, 1 or 2 is refused with an error.
    void SetDirection(int direction);

private:
    // The scaled radius and the world end points of the segment the caps are centred on.
    struct Segment {
        Vector3 a;
        Vector3 b;
        float radius;
    };
    Segment worldSegment() const;
    std::unique_ptr<btCollisionShape> CreateShape() const override;
    Bounds WorldBounds() const override;
    Vector3 WorldClosestPoint(const Vector3& position) const override;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
