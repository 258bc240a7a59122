/*
 * Runs the visible window frame by frame: PollEvents gathers input and applies settings, and
 * Render draws and shows the result. PollEvents brings the cursor up to date before it reads
 * events, then applies the screen mode and sync count the game asked for, and publishes the
 * drawable size last so that it reflects those changes. The window, the full-screen mode and the
 * last sync count are remembered between frames, so the settings are touched only on a request or
 * a change.
 */
#include "platform/display/WindowDisplay.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/core/app/QualitySettings.h"
#include "platform/core/app/Screen.h"
#include "platform/input/events/InputRecorder.h"

namespace engine {

namespace {

// The display's modes, smallest first, each size and rate once.
std::vector<Resolution> DisplayModes(int displayIndex) {
    std::vector<Resolution> modes;
    const int count = SDL_GetNumDisplayModes(displayIndex);
    // SDL reports failure as a negative count; the loop then never runs and the list stays empty.
    for (int index = 0; index < count; ++index) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(displayIndex, index, &mode) == 0)
            modes.push_back({mode.w, mode.h, static_cast<double>(mode.refresh_rate)});
    }
    const auto order = [](const Resolution& a, const Resolution& b) {
        return std::tie(a.width, a.height, a.refreshRate) < std::tie(b.width, b.height, b.refreshRate);
    };
    std::sort(modes.begin(), modes.end(), order);
    // std::unique removes only neighbouring duplicates, so the sort has to come first.
    modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
    return modes;
}

int WindowDisplayIndex(SDL_Window* window) {
    // A negative index means SDL could not tell the display; the first one, 0, stands in.
    return std::max(SDL_GetWindowDisplayIndex(window), 0);
}

void CoverDisplay(SDL_Window* window) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(WindowDisplayIndex(window), &bounds) != 0) {
        Debug::LogWarning(std::string("full screen: no display bounds: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowBordered(window, SDL_FALSE);
    // Bounds are in desktop coordinates: a display to the right of one 1920 wide can start at x =
    // 1920, so the position is needed as well as the size.
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, bounds.w, bounds.h);
}

void SwitchDisplayMode(SDL_Window* window, int width, int height, int refreshRate) {
    SDL_DisplayMode wanted{0, width, height, refreshRate, nullptr};
    SDL_DisplayMode closest{};
    // The steps run in order and stop at the first failure, so the display mode is set before the
    // window goes full screen, and the warning carries the error of the step that failed.
    if (SDL_GetClosestDisplayMode(WindowDisplayIndex(window), &wanted, &closest) == nullptr ||
        SDL_SetWindowDisplayMode(window, &closest) != 0 ||
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0)
        Debug::LogWarning(std::string("exclusive full screen refused: ") + SDL_GetError());
}

}  // namespace

std::unique_ptr<WindowDisplay> WindowDisplay::Open(const GlWindowOptions& options) {
    auto window = GlWindow::Open(options);
    return std::unique_ptr<WindowDisplay>(new WindowDisplay(std::move(window), options.fullscreen));
}

WindowDisplay::WindowDisplay(std::unique_ptr<GlWindow> window, bool fullScreen)
    : window_(std::move(window)), cursor_(window_->sdlWindow()) {
    // Typed characters reach the focused field through the keyboard's text input.
    SDL_StartTextInput();
    Screen::SetResolutions(DisplayModes(WindowDisplayIndex(window_->sdlWindow())));
    // The zeros are placeholders: this mode ends in CoverDisplay, which takes its size from the
    // display.
    if (fullScreen)
        ApplyMode(0, 0, FullScreenMode::FullScreenWindow, 0);
    ApplyVSyncCount();
    FollowDrawableSize();
}

void WindowDisplay::RecordInto(InputRecorder* recorder) {
    recorder_ = recorder;
    input_.RecordInto(recorder);
}

void WindowDisplay::PollEvents() {
    // The recorder's frame begins before any event is handled, so the events queued below are
    // recorded after its start.
    if (recorder_ != nullptr)
        recorder_->BeginFrame();
    cursor_.Follow();
    // Must precede the event loop, since HandleMotion uses this flag to choose between adding the
    // motion and taking the reported position.
    input_.SetRelativeMotion(cursor_.relativeMotion());
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT)
            closeRequested_ = true;
        else if (event.type == SDL_WINDOWEVENT)
            HandleWindowEvent(event.window);
        else
            input_.Handle(event, Size());
    }
    ApplyScreenRequest();
    ApplyVSyncCount();
    FollowDrawableSize();
}

void WindowDisplay::Render() {
    const int width = window_->drawableWidth();
    const int height = window_->drawableHeight();
    if (width <= 0 || height <= 0)
        return;
    renderer_.DrawFrame(width, height);
    window_->SwapBuffers();
}

// Read anew for each input event, so positions are scaled by the present ratio: a window 1280 wide
// with a drawable 2560 wide doubles horizontal mouse movement.
PersonInput::WindowSize WindowDisplay::Size() const {
    PersonInput::WindowSize size;
    SDL_GetWindowSize(window_->sdlWindow(), &size.width, &size.height);
    size.drawableWidth = window_->drawableWidth();
    size.drawableHeight = window_->drawableHeight();
    return size;
}

void WindowDisplay::HandleWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        input_.ReleaseAll();
    else if (event.event == SDL_WINDOWEVENT_CLOSE)
        closeRequested_ = true;
}

// The screen is the drawable; a minimised window keeps the last size, so the canvases stay laid out.
void WindowDisplay::FollowDrawableSize() {
    const int width = window_->drawableWidth();
    const int height = window_->drawableHeight();
    if (width > 0 && height > 0)
        Screen::Show(width, height, mode_);
}

void WindowDisplay::ApplyScreenRequest() {
    if (const auto request = Screen::TakeRequest())
        ApplyMode(request->width, request->height, request->mode, request->refreshRate);
}

// A full-screen window takes the display's size whatever was asked; leaving it gives the asked size back.
void WindowDisplay::ApplyMode(int width, int height, FullScreenMode mode, int refreshRate) {
    SDL_Window* window = window_->sdlWindow();
    // SDL's own full screen is left first, so that the size and position set below act on an
    // ordinary window.
    if (mode != FullScreenMode::ExclusiveFullScreen)
        SDL_SetWindowFullscreen(window, 0);
    if (mode == FullScreenMode::Windowed) {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, width, height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(WindowDisplayIndex(window)),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(WindowDisplayIndex(window)));
    } else if (mode == FullScreenMode::ExclusiveFullScreen) {
        SwitchDisplayMode(window, width, height, refreshRate);
    } else {
        CoverDisplay(window);
    }
    mode_ = mode;
}

// A count above one that the driver refuses falls back to one.
void WindowDisplay::ApplyVSyncCount() {
    const int count = QualitySettings::vSyncCount();
    if (count == vSyncCount_)
        return;
    // Stored before the attempt, so a refused count is not tried again, nor warned about, every
    // frame.
    vSyncCount_ = count;
    // With a count of 2, a refusal leads to a try with 1, and the warning comes only if that fails
    // too. A refused 0 or 1 goes straight to the warning.
    if (SDL_GL_SetSwapInterval(count) == 0 || (count > 1 && SDL_GL_SetSwapInterval(1) == 0))
        return;
    Debug::LogWarning("vertical sync count " + std::to_string(count) + " not applied: " + SDL_GetError());
}

}  // namespace engine
