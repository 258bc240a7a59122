#pragma once

namespace engine {

// Whether the mouse cursor is held, with the engine's numeric values.
enum class CursorLockMode { None = 0, Locked = 1, Confined = 2 };

// The mouse cursor. Plain state a window backend applies.
class Cursor {
public:
    static bool visible();
    static void SetVisible(bool visible);
    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);

    // Back to the start-up values: visible and free.
    static void ResetState();
};

}  // namespace engine
