#pragma once

#include "platform/core/math/Color.h"

namespace engine {

// The scene's lighting settings that every lit surface shares. An engine reset brings back the defaults.
class RenderSettings {
public:
    // The light every surface gets from all around, on top of the scene's lights.
    static Color ambientLight();
    static void SetAmbientLight(const Color& color);
};

}  // namespace engine
