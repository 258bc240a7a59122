#pragma once

#include "platform/core/app/ShadowQuality.h"

namespace engine {

// Rendering quality switches. Plain state a window backend applies.
class QualitySettings {
public:
    // Vertical blanks to wait per frame: 0 (off) to 4.
    static int vSyncCount();
    // Values outside 0..4 are clamped, with a warning.
    static void SetVSyncCount(int count);
    // Which lights may cast shadows: all of them at start-up.
    static ShadowQuality shadows();
    static void SetShadows(ShadowQuality quality);

    // Back to the start-up values (vertical sync on, one blank; every shadow).
    static void ResetState();
};

}  // namespace engine
