#pragma once

#include <memory>

#include "platform/core/app/Screen.h"
#include "platform/display/DisplayBackend.h"
#include "platform/display/GlWindow.h"
#include "platform/display/PersonInput.h"
#include "platform/display/SdlClipboard.h"
#include "platform/display/SystemCursor.h"
#include "platform/render/gl/GlRenderer.h"

namespace engine {

class InputRecorder;

// The display in a window a person sees and plays in: every frame drawn by the GL renderer and shown,
// the person's keys (with the system's key repeats), text, mouse and touches queued for the input update,
// the system's clipboard the text fields' clipboard, the window's drawable size as the screen's size, the
// cursor held as Cursor says. It owns Screen: each frame it applies the size and full-screen mode the game
// asked for and the vertical sync count, and it lists the display's modes. Full screen is a borderless
// window over the whole display, so it fills it with or without a window manager; the exclusive mode
// switches the display to the asked mode. A minimised window (drawable 0 x 0) draws nothing while the
// game goes on. Losing the focus lets go of every held key, button and touch.
class WindowDisplay final : public DisplayBackend {
public:
    // Throws GlWindow::OpenError (no display, no GL, no GL 3.3) or GlRenderer::InitError, one line each.
    static std::unique_ptr<WindowDisplay> Open(const GlWindowOptions& options);

    // Also writes the person's input into `recorder`, frame by frame (none: stop).
    void RecordInto(InputRecorder* recorder);

    void PollEvents() override;
    void Render() override;
    bool closeRequested() const override { return closeRequested_; }

private:
    WindowDisplay(std::unique_ptr<GlWindow> window, bool fullScreen);
    PersonInput::WindowSize Size() const;
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void FollowDrawableSize();
    void ApplyScreenRequest();
    void ApplyMode(int width, int height, FullScreenMode mode, int refreshRate);
    void ApplyVSyncCount();

    std::unique_ptr<GlWindow> window_;
    // Needs the window's context: made after it and dropped before.
    GlRenderer renderer_;
    SystemCursor cursor_;
    PersonInput input_;
    SdlClipboard clipboard_;
    InputRecorder* recorder_ = nullptr;
    FullScreenMode mode_ = FullScreenMode::Windowed;
    int vSyncCount_ = -1;
    bool closeRequested_ = false;
};

}  // namespace engine
