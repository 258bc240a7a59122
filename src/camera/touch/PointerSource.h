#pragma once

#include <optional>
#include <vector>

#include "platform/core/math/Vector2.h"
#include "src/camera/touch/PointerInfo.h"

namespace brenloch {

// The pointers of the older input manager: its touches, or, while there is none, the mouse with its
// left button as a single pointer.
class PointerSource {
public:
    PointerSource() = delete;

    // The touch count when there are touches; else 1 while the left mouse button is held; else 0.
    static int pointerCount();
    static bool isPointerDown();
    // Touch 0, or the mouse while its left button is held; none when nothing is down.
    static std::optional<PointerInfo> FirstPointer();
    // One entry per touch in the input manager's order; without touches, the mouse (a default entry
    // while its button is up). Fills `pointers`, so a caller can keep one list for every frame.
    static void Pointers(std::vector<PointerInfo>& pointers);
    // One entry per touch; empty without touches.
    static void TouchPointers(std::vector<PointerInfo>& pointers);
    // The mouse position without touches, else the mean of the touch positions.
    static engine::Vector2 AveragePosition();
    // The mean of the touch positions; zero without touches.
    static engine::Vector2 AverageTouchPosition();
};

}  // namespace brenloch
