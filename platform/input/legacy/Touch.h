#pragma once

#include "platform/core/math/Vector2.h"
#include "platform/input/devices/TouchPhase.h"

namespace engine {

// One finger as the older input manager reports it for a frame.
struct Touch {
    // The touch id of the touchscreen's events (and of replay files).
    int fingerId = 0;
    // Screen pixels from the bottom-left corner.
    Vector2 position;
    // Began, Moved, Stationary, Ended or Canceled.
    TouchPhase phase = TouchPhase::None;
};

}  // namespace engine
