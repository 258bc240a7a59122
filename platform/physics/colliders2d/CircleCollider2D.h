#pragma once

#include "platform/physics/colliders2d/Collider2D.h"

namespace engine {

// A disc of `radius` around the offset; the larger of the object's x and y scale scales it.
class CircleCollider2D final : public Collider2D {
public:
    ENGINE_REFLECTED(CircleCollider2D);

    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    std::unique_ptr<b2Shape> CreateShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
