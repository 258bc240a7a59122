#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

// The colours a control's colour tint fades its target graphic to in each of its states, times the
// multiplier, over the fade duration.
struct ColorBlock {
    ENGINE_REFLECTED(ColorBlock);

    Color normalColor = Color::white();
    Color highlightedColor = Color(245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f);
    Color pressedColor = Color(200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f);
    Color selectedColor = Color(245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f);
    Color disabledColor = Color(200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f);
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

}  // namespace engine
