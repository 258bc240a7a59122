/*
 * Holds the cursor's visibility and lock mode in one function-local static that the accessors read
 * and write directly. Nothing here touches a window: a setter only changes what the next getter
 * call returns.
 */
#include "platform/core/app/Cursor.h"

namespace engine {

namespace {

struct CursorState {
    bool visible = true;
    CursorLockMode lockState = CursorLockMode::None;
};

CursorState& CurrentCursorState() {
    static CursorState state;
    return state;
}

}  // namespace

bool Cursor::visible() {
    return CurrentCursorState().visible;
}
void Cursor::SetVisible(bool visible) {
    CurrentCursorState().visible = visible;
}
CursorLockMode Cursor::lockState() {
    return CurrentCursorState().lockState;
}
void Cursor::SetLockState(CursorLockMode mode) {
    CurrentCursorState().lockState = mode;
}
void Cursor::ResetState() {
    CurrentCursorState() = CursorState{};
}

}  // namespace engine
