#include "platform/core/app/Cursor.h"

namespace engine {

namespace {

struct CursorState {
    bool visible = true;
    CursorLockMode lockState = CursorLockMode::None;
};

CursorState& State() {
    static CursorState state;
    return state;
}

}  // namespace

bool Cursor::visible() {
    return State().visible;
}
void Cursor::SetVisible(bool visible) {
    State().visible = visible;
}
CursorLockMode Cursor::lockState() {
    return State().lockState;
}
void Cursor::SetLockState(CursorLockMode mode) {
    State().lockState = mode;
}
void Cursor::ResetState() {
    State() = CursorState{};
}

}  // namespace engine
