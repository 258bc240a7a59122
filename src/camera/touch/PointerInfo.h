#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/input/legacy/Touch.h"

namespace brenloch {

// One pointer as the touch camera reads it: a finger, or the mouse (finger id -1). A plain value, so
// queries and events carry it without allocating.
struct PointerInfo {
    static constexpr int kMouseFingerId = -1;

    // Screen pixels from the bottom-left corner; z is always 0.
    engine::Vector3 position;
    int fingerId = kMouseFingerId;

    static PointerInfo FromTouch(const engine::Touch& touch) {
        return {{touch.position.x, touch.position.y, 0.0f}, touch.fingerId};
    }
};

}  // namespace brenloch
