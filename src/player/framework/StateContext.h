#pragma once

#include "platform/core/math/Vector2.h"

namespace brenloch {

// What a character's selector, its states and its actions share. The framework itself reads and
// writes none of it; states and actions use it to hand each other values.
struct StateContext {
    engine::Vector2 vector = engine::Vector2::zero();
};

}  // namespace brenloch
