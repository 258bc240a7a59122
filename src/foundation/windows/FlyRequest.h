#pragma once

#include "platform/core/math/Vector3.h"

namespace brenloch {

// A reward icon waiting for its start time (game-time seconds).
struct FlyRequest {
    engine::Vector3 worldPosition;
    // The end of a gain's flight (the counter icon) or of a spending's (the world position on screen).
    engine::Vector3 otherPoint;
    bool gain = true;
    float startTime = 0.0f;
};

}  // namespace brenloch
