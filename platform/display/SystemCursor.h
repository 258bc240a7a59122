#pragma once

#include <optional>

#include "platform/core/app/Cursor.h"

struct SDL_Window;

namespace engine {

// Holds a window's system cursor to Cursor.lockState and Cursor.visible as the engine does: Locked hides
// it whatever visible says, holds it at the window's centre and reports motion alone; Confined keeps it
// inside the window; None lets it go.
class SystemCursor {
public:
    explicit SystemCursor(SDL_Window* window) : window_(window) {}

    // Applies the cursor's state when it changed since the last call.
    void Follow();
    // Whether the mouse reports motion alone (the cursor is locked).
    bool relativeMotion() const { return relativeMotion_; }

private:
    void Lock(CursorLockMode mode);

    SDL_Window* window_;
    std::optional<CursorLockMode> lockState_;
    std::optional<bool> visible_;
    bool relativeMotion_ = false;
};

}  // namespace engine
