#pragma once

#include "platform/core/math/Vector2.h"

namespace engine {

class Transform;

// A component that decides whether a pointer ray at a screen point may reach the graphics at and under
// its game object (a mask lets through only the points inside it).
class ICanvasRaycastFilter {
public:
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint) const = 0;

    // Whether every filter on `from` and above it lets the point through, up to the first canvas that
    // overrides sorting.
    static bool FiltersAllow(const Transform& from, const Vector2& screenPoint);

protected:
    ~ICanvasRaycastFilter() = default;
};

}  // namespace engine
