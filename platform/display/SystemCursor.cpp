/*
 * Passes the engine's cursor state on to SDL, but only when it differs from what was applied last.
 * The lock is settled before the visibility, because showing the cursor depends on the relative
 * motion that Lock turns on or off.
 */
#include "platform/display/SystemCursor.h"

#include <SDL.h>

namespace engine {

void SystemCursor::Follow() {
    const CursorLockMode mode = Cursor::lockState();
    const bool visible = Cursor::visible();
    // Both remembered values start empty, so the first call applies the state whatever it is.
    if (lockState_ == mode && visible_ == visible)
        return;
    if (lockState_ != mode)
        Lock(mode);
    lockState_ = mode;
    visible_ = visible;
    SDL_ShowCursor(visible && !relativeMotion_ ? SDL_ENABLE : SDL_DISABLE);
}

void SystemCursor::Lock(CursorLockMode mode) {
    const bool locked = mode == CursorLockMode::Locked;
    // A driver without relative motion still holds the cursor in the window.
    relativeMotion_ = SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) == 0 && locked;
    SDL_SetWindowGrab(window_, mode != CursorLockMode::None ? SDL_TRUE : SDL_FALSE);
    // lockState_ still holds the previous mode here, so the cursor is centred on entering the lock
    // and on leaving it.
    if (locked || lockState_ == CursorLockMode::Locked) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        SDL_WarpMouseInWindow(window_, width / 2, height / 2);
    }
}

}  // namespace engine
