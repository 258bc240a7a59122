/*
 * Models the screen as one shared state plus at most one pending request. The game's setters end
 * in the SetResolution that takes a mode, which updates the state at once and leaves a request;
 * the display collects it with TakeRequest and reports the outcome through Show, which changes the
 * state without creating a new request. Getters therefore return the asked-for values until Show
 * replaces them.
 */
#include "platform/core/app/Screen.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/core/app/Debug.h"

namespace engine {

namespace {

struct ScreenState {
    Resolution current{1920, 1080, 60.0};
    float dpi = 96.0f;
    FullScreenMode mode = FullScreenMode::FullScreenWindow;
    // What leaving full screen returns to: the last windowed size asked for or shown.
    Resolution windowed = current;
    // Set by a window backend or a test; without it the list is the current size alone.
    std::optional<std::vector<Resolution>> resolutions;
    // Backs the reference resolutions() returns when no list was set.
    std::vector<Resolution> currentOnly;
    // A newer request overwrites one not yet taken, so intermediate sizes may not reach the
    // display.
    std::optional<Screen::Request> request;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() {
    return State().current.width;
}
int Screen::height() {
    return State().current.height;
}
float Screen::dpi() {
    return State().dpi;
}
void Screen::SetDpi(float dotsPerInch) {
    State().dpi = dotsPerInch;
}

bool Screen::fullScreen() {
    // MaximizedWindow counts as full screen too.
    return State().mode != FullScreenMode::Windowed;
}

void Screen::SetFullScreen(bool fullScreen) {
    SetFullScreenMode(fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed);
}

FullScreenMode Screen::fullScreenMode() {
    return State().mode;
}
void Screen::SetFullScreenMode(FullScreenMode mode) {
    const ScreenState& state = State();
    // After a 1280x720 window and then 1920x1080 full screen, switching to Windowed asks for
    // 1280x720 again, because full-screen sizes are not copied into `windowed`.
    const Resolution& size = mode == FullScreenMode::Windowed ? state.windowed : state.current;
    SetResolution(size.width, size.height, mode);
}

const std::vector<Resolution>& Screen::resolutions() {
    ScreenState& state = State();
    if (state.resolutions)
        return *state.resolutions;
    // Refilled on each call, so a reference obtained earlier shows the new size after the next
    // call.
    state.currentOnly = {state.current};
    return state.currentOnly;
}
void Screen::SetResolutions(std::vector<Resolution> resolutions) {
    State().resolutions = std::move(resolutions);
}
Resolution Screen::currentResolution() {
    return State().current;
}

void Screen::SetResolution(int width, int height, bool fullScreen, int refreshRate) {
    SetResolution(width, height, fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed,
                  refreshRate);
}

void Screen::SetResolution(int width, int height, FullScreenMode mode, int refreshRate) {
    // Returning here leaves the state and any pending request as they were.
    if (width < 1 || height < 1) {
        Debug::LogError("Screen.SetResolution: invalid size " + std::to_string(width) + "x" +
                        std::to_string(height));
        return;
    }
    ScreenState& state = State();
    state.current.width = width;
    state.current.height = height;
    // Zero keeps the current refresh rate, as "no preference".
    if (refreshRate > 0) {
        state.current.refreshRate = refreshRate;
    }
    state.mode = mode;
    // Must follow the size and refresh rate updates above, since it copies the whole of `current`.
    if (mode == FullScreenMode::Windowed)
        state.windowed = state.current;
    // Carries the rate as passed, so zero still tells the display there is no preference, although
    // `current` holds a real rate.
    state.request = Request{width, height, mode, refreshRate};
}

std::optional<Screen::Request> Screen::TakeRequest() {
    // Taking the request also clears it, so it is handed out once.
    return std::exchange(State().request, std::nullopt);
}

void Screen::Show(int width, int height, FullScreenMode mode) {
    ScreenState& state = State();
    state.current.width = width;
    state.current.height = height;
    state.mode = mode;
    // A window resized by its user is remembered here as well, so leaving full screen later
    // returns to that size. The refresh rate stays as it was.
    if (mode == FullScreenMode::Windowed)
        state.windowed = state.current;
}

void Screen::ResetState() {
    State() = ScreenState{};
}

}  // namespace engine
