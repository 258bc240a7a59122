#pragma once

#include "platform/core/math/Vector3.h"

namespace engine {

// A half-line from an origin along a unit direction.
class Ray {
public:
    Ray() = default;
    // The direction is normalized.
    Ray(const Vector3& origin, const Vector3& direction)
        : origin_(origin), direction_(direction.normalized()) {}

    const Vector3& origin() const { return origin_; }
    void SetOrigin(const Vector3& origin) { origin_ = origin; }
    const Vector3& direction() const { return direction_; }
    void SetDirection(const Vector3& direction) { direction_ = direction.normalized(); }

    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector3 origin_;
    Vector3 direction_ = Vector3::forward();
};

}  // namespace engine
