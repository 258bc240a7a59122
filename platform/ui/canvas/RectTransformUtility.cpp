/*
 * Relates screen points to rectangles by treating a screen point as a world position at z 0 and
 * following the world's forward axis to the rectangle's plane. The world point found there is
 * converted to local space, and the containment test uses that, so rotation and scale need no
 * special handling. No camera takes part in these tests.
 */
#include "platform/ui/canvas/RectTransformUtility.h"

#include <cmath>

#include "platform/render/camera/Camera.h"
#include "platform/ui/canvas/RectTransform.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (camera == nullptr)
        return WorldToScreenPoint(worldPoint);
    const Vector3 screenPoint = camera->WorldToScreenPoint(worldPoint);
    return {screenPoint.x, screenPoint.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              Vector3& worldPoint) {
    const Vector3 normal = rect.rotation() * Vector3::back();
    const Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
    const float along = Vector3::Dot(Vector3::forward(), normal);
    // The ray runs along the plane and has no single crossing; worldPoint is left as it was.
    if (std::abs(along) < 1e-6f)
        return false;
    // May be negative: a rectangle behind z 0 is found as well.
    const float distance = Vector3::Dot(rect.position() - origin, normal) / along;
    worldPoint = origin + Vector3::forward() * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              Vector2& localPoint) {
    Vector3 worldPoint;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, worldPoint))
        return false;
    const Vector3 local = rect.InverseTransformPoint(worldPoint);
    // The point lies in the rectangle's plane, so its local z carries nothing and is dropped.
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        const Vector2& screenPoint) {
    Vector2 localPoint;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, localPoint) &&
           rect.rect().Contains(localPoint);
}

}  // namespace engine
