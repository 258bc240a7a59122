#pragma once

#include "platform/physics/colliders2d/Collider2D.h"

namespace engine {

// A rectangle of `size` around the offset.
class BoxCollider2D final : public Collider2D {
public:
    ENGINE_REFLECTED(BoxCollider2D);

    const Vector2& size() const { return size_; }
    void SetSize(const Vector2& size) { size_ = size; }

    std::unique_ptr<b2Shape> CreateShape() const override;

private:
    Vector2 size_ = Vector2::one();
};

}  // namespace engine
