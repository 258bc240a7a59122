/*
 * Projects world points to pixels, tests them against the current screen size and pushes outside
 * points onto the edge of a smaller rectangle. The functions are static and keep no state between
 * calls.
 */
#include "src/gameplay/indicators/ScreenProjection.h"

#include <cmath>

#include "platform/core/app/Screen.h"
#include "platform/render/camera/Camera.h"

namespace brenloch {

engine::Vector3 ScreenProjection::WorldToScreen(const engine::Camera& camera,
                                                const engine::Vector3& worldPoint) {
    return camera.WorldToScreenPoint(worldPoint);
}

bool ScreenProjection::IsOnScreen(const engine::Vector3& screenPoint) {
    return screenPoint.z > 0.0f && screenPoint.x > 0.0f &&
           screenPoint.x < static_cast<float>(engine::Screen::width()) && screenPoint.y > 0.0f &&
           screenPoint.y < static_cast<float>(engine::Screen::height());
}

void ScreenProjection::ClampToScreenEdge(engine::Vector3& point, float& angle, const engine::Vector3& centre,
                                         const engine::Vector3& halfExtents) {
    engine::Vector3 p = point - centre;
    // With a centre at z 0, p.z is the depth. Projection mirrors points behind the camera, and
    // negating the offset turns them back to the correct side.
    if (p.z < 0.0f)
        p = -p;
    angle = std::atan2(p.y, p.x);
    const float slope = std::tan(angle);
    // Meets the left or right side first, then corrects if that overshoots the top or bottom. With
    // half extents (864, 486) and offset (1000, 1000) the slope is 1, giving (864, 864), then
    // (486, 486).
    p = p.x > 0.0f ? engine::Vector3(halfExtents.x, halfExtents.x * slope, 0.0f)
                   : engine::Vector3(-halfExtents.x, -halfExtents.x * slope, 0.0f);
    if (p.y > halfExtents.y)
        p = engine::Vector3(halfExtents.y / slope, halfExtents.y, 0.0f);
    else if (p.y < -halfExtents.y)
        p = engine::Vector3(-halfExtents.y / slope, -halfExtents.y, 0.0f);
    point = p + centre;
}

}  // namespace brenloch
