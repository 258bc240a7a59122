#pragma once

#include "platform/core/reflect/Reflected.h"

namespace engine {

// Insets from the four edges of a rectangle, in whole UI units.
struct RectOffset {
    ENGINE_REFLECTED(RectOffset);

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

}  // namespace engine
