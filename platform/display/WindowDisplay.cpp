#include "platform/display/WindowDisplay.h"

#include <SDL.h>

#include "platform/core/app/Screen.h"
#include "platform/input/events/InputRecorder.h"

namespace engine {

std::unique_ptr<WindowDisplay> WindowDisplay::Open(const GlWindowOptions& options) {
    auto window = GlWindow::Open(options);
    return std::unique_ptr<WindowDisplay>(new WindowDisplay(std::move(window), options.fullscreen));
}

WindowDisplay::WindowDisplay(std::unique_ptr<GlWindow> window, bool fullScreen)
    : window_(std::move(window)), cursor_(window_->sdlWindow()), fullScreen_(fullScreen) {
    // Typed characters reach the focused field through the keyboard's text input.
    SDL_StartTextInput();
    FollowDrawableSize();
}

void WindowDisplay::RecordInto(InputRecorder* recorder) {
    recorder_ = recorder;
    input_.RecordInto(recorder);
}

void WindowDisplay::PollEvents() {
    if (recorder_ != nullptr)
        recorder_->BeginFrame();
    cursor_.Follow();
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
    if (width <= 0 || height <= 0 || (width == Screen::width() && height == Screen::height()))
        return;
    Screen::SetResolution(width, height,
                          fullScreen_ ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed);
}

}  // namespace engine
