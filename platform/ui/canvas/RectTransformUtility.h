#pragma once

#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and rectangle transforms. Screen-space canvases lay out in screen
// pixels, so a screen point's ray runs straight into the screen (+z) through (x, y).
class RectTransformUtility {
public:
    // Where the screen point's ray meets the rectangle's plane, in world space; false when the ray runs
    // along the plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   Vector3& worldPoint);
    // The same point in the rectangle's local space (the pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint);
    static Vector2 WorldToScreenPoint(const Vector3& worldPoint) { return {worldPoint.x, worldPoint.y}; }
    // Through the camera's projection; without a camera, the overlay form above.
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
};

}  // namespace engine
