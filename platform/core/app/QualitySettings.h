#pragma once

namespace engine {

// Rendering quality switches. Plain state a window backend applies.
class QualitySettings {
public:
    // Vertical blanks to wait per frame: 0 (off) to 4.
    static int vSyncCount();
    // Values outside 0..4 are clamped, with a warning.
    static void SetVSyncCount(int count);

    // Back to the start-up value (vertical sync on, one blank).
    static void ResetState();
};

}  // namespace engine
