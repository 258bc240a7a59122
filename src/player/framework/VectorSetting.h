#pragma once

#include "platform/core/math/Vector2.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// A two-float setting held in a component's fields; it starts at (0, 0).
struct VectorSetting {
    ENGINE_REFLECTED(VectorSetting);

    engine::Vector2 value{0.0f, 0.0f};
};

}  // namespace brenloch
