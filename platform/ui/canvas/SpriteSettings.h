#pragma once

#include "platform/core/math/Rect.h"
#include "platform/core/math/Vector4.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

// What a scene's sprite address may add to the picture it names: the rect of the picture the sprite
// covers (in pixels from the bottom-left corner; the whole picture when not given), its border (left,
// bottom, right, top, in pixels) and the pixels that make one unit.
struct SpriteSettings {
    ENGINE_REFLECTED(SpriteSettings);

    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    Rect rect{0.0f, 0.0f, -1.0f, -1.0f};
    Vector4 border;
    float pixelsPerUnit = kDefaultPixelsPerUnit;

    bool coversWholePicture() const { return rect.width < 0.0f; }
};

}  // namespace engine
