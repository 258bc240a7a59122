/*
 * Turns the raw finger vectors of a pinch into the turn, turn-to-stretch and tilt values that
 * PinchInfo carries; the functions keep no state.
 */
#include "src/camera/touch/PinchInfo.h"

#include <cmath>

#include "platform/core/math/Mathf.h"

namespace brenloch {

using engine::Mathf;
using engine::Vector3;

float PinchInfo::RotationDelta(const Vector3& last, const Vector3& now) {
    if (Mathf::Approximately((last - now).magnitude(), 0.0f))
        return 0.0f;
    // The sign is that of the cross product's z: from (1, 0) to (0, 1) it is 1, which gives +90
    // degrees.
    const float sign = last.x * now.y - last.y * now.x < 0.0f ? -1.0f : 1.0f;
    return Vector3::Angle(last, now) * sign;
}

float PinchInfo::RotationToStretchRatio(float rotationDelta, const Vector3& last, const Vector3& now) {
    const float stretch = std::fabs(last.magnitude() - now.magnitude());
    return Mathf::Approximately(stretch, 0.0f) ? 0.0f : rotationDelta / stretch;
}

float PinchInfo::TiltSwipe(const Vector3& move0, const Vector3& move1, const Vector3& fingers,
                           float directionThreshold, float alignmentThreshold) {
    // Normalizing makes the thresholds test direction, not length; two vertical moves of 0.02 and
    // 0.04 yield a swipe of 0.03.
    const float up0 = move0.normalized().y;
    const float up1 = move1.normalized().y;
    const bool sameWay = (up0 >= 0.0f) == (up1 >= 0.0f);
    const bool vertical = std::fabs(up0) > directionThreshold && std::fabs(up1) > directionThreshold;
    const bool sideBySide = std::fabs(fingers.normalized().x) >= alignmentThreshold;
    return sameWay && vertical && sideBySide ? (move0.y + move1.y) * 0.5f : 0.0f;
}

}  // namespace brenloch
