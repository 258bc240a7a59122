#pragma once

#include "platform/core/math/Vector3.h"

namespace engine {
class Transform;
}

namespace brenloch {

// How a creature turns to face a way, a fraction of the remaining turn each frame.
class Facing {
public:
    // Level leaves the height difference out, so the creature stays upright; Full looks straight along.
    enum class Plane { Level, Full };
    // Linear eases the rotation as the engine's Lerp does, Spherical as its Slerp does.
    enum class Easing { Linear, Spherical };

    Facing() = delete;

    // Turns `turned` by `fraction` of the way toward looking along `direction`; without a direction (a
    // level one straight up or down included) it keeps its rotation.
    static void TurnAlong(engine::Transform& turned, engine::Vector3 direction, float fraction,
                          Plane plane = Plane::Level, Easing easing = Easing::Linear);
    // The same toward `point` as seen from `turned`.
    static void TurnToward(engine::Transform& turned, const engine::Vector3& point, float fraction,
                           Plane plane = Plane::Level);
};

}  // namespace brenloch
