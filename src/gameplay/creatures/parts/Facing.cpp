/*
 * Turns a transform part of the way toward a direction; turning toward a point is the same work on
 * the difference between point and position.
 */
#include "src/gameplay/creatures/parts/Facing.h"

#include "platform/core/math/Quaternion.h"
#include "platform/core/object/Transform.h"

namespace brenloch {

void Facing::TurnAlong(engine::Transform& turned, engine::Vector3 direction, float fraction, Plane plane,
                       Easing easing) {
    // Flattening comes before the zero test, so a direction of (0, 5, 0) becomes zero and leaves
    // the rotation alone.
    if (plane == Plane::Level)
        direction.y = 0.0f;
    // LookRotation makes no way of too short a direction; the creature would swing to the world's forward.
    if (direction.normalized() == engine::Vector3::zero())
        return;
    const engine::Quaternion facing = engine::Quaternion::LookRotation(direction, engine::Vector3::up());
    // Because the turn starts from the present rotation, repeated calls slow down: at fraction 0.1
    // a 90 degree turn covers about 9 degrees first, then about 8.
    turned.SetRotation(easing == Easing::Linear
                           ? engine::Quaternion::Lerp(turned.rotation(), facing, fraction)
                           : engine::Quaternion::Slerp(turned.rotation(), facing, fraction));
}

void Facing::TurnToward(engine::Transform& turned, const engine::Vector3& point, float fraction,
                        Plane plane) {
    TurnAlong(turned, point - turned.position(), fraction, plane);
}

}  // namespace brenloch
