/*
 * Recentring and half-open hit tests for a rectangle stored as corner and size.
 */
#include "platform/core/math/Rect.h"

namespace engine {

// Moves only the corner; the size stays as it was.
void Rect::SetCenter(const Vector2& center) {
    x = center.x - width * 0.5f;
    y = center.y - height * 0.5f;
}

bool Rect::Contains(const Vector2& point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

}  // namespace engine
