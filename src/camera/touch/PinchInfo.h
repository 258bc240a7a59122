#pragma once

#include "platform/core/math/Vector3.h"

namespace brenloch {

// One frame of a two-finger gesture. Distances are relative to the screen (x over its width, y over
// its height); a plain value, made once per frame of the pinch.
struct PinchInfo {
    // Mid-point of the two fingers, pixels.
    engine::Vector3 centre;
    float distance = 0.0f;
    float startDistance = 0.0f;
    // Degrees between last frame's and this frame's finger-to-finger vector; positive counter-clockwise.
    float rotationDelta = 0.0f;
    // rotationDelta over the change of the finger distance in pixels; 0 without such a change.
    float rotationToStretchRatio = 0.0f;
    // How far both fingers swiped up (positive) or down together this frame; 0 for any other motion.
    float tiltSwipe = 0.0f;
    // Movement of both fingers since the pinch began, relative to the screen.
    float totalMovement = 0.0f;

    // The signed angle from `last` to `now` (finger-to-finger vectors in pixels); 0 when they are
    // approximately equal.
    static float RotationDelta(const engine::Vector3& last, const engine::Vector3& now);
    // `rotationDelta` over the change of length from `last` to `now`; 0 when that change is about 0.
    static float RotationToStretchRatio(float rotationDelta, const engine::Vector3& last,
                                        const engine::Vector3& now);
    // The swipe of two fingers that moved by `move0` and `move1` (relative to the screen) while
    // `fingers` (pixels) joins them: both moving mostly up or mostly down beyond `directionThreshold`
    // with the fingers side by side to `alignmentThreshold`; else 0.
    static float TiltSwipe(const engine::Vector3& move0, const engine::Vector3& move1,
                           const engine::Vector3& fingers, float directionThreshold,
                           float alignmentThreshold);
};

}  // namespace brenloch
