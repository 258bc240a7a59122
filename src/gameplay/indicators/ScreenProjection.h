#pragma once

#include "platform/core/math/Vector3.h"

namespace engine {
class Camera;
}

namespace brenloch {

// Screen-space operations of the indicators, in pixels with z the depth in front of the camera.
class ScreenProjection {
public:
    static engine::Vector3 WorldToScreen(const engine::Camera& camera, const engine::Vector3& worldPoint);
    // Strictly inside the screen and in front of the camera: a point on the border is off screen.
    static bool IsOnScreen(const engine::Vector3& screenPoint);
    // Moves `point` onto the edge of the rectangle of `halfExtents` around `centre`, along the line from the
    // centre (mirrored for a point behind the camera), and gives that line's angle in radians. Worked in
    // single precision: straight above the centre, tan of the float right angle is a huge negative
    // number, which lands the point on the top edge.
    static void ClampToScreenEdge(engine::Vector3& point, float& angle, const engine::Vector3& centre,
                                  const engine::Vector3& halfExtents);
};

}  // namespace brenloch
