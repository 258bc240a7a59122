#pragma once

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace engine {

// What a window is opened with. `hidden` keeps it off the screen (pictures drawn for a file); the video
// driver is SDL's choice unless SDL_VIDEODRIVER names one ("offscreen" draws with no display at all).
// `fullscreen` is the display's to apply (WindowDisplay); the window itself always opens at its size.
struct GlWindowOptions {
    std::string title = "Brenloch";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool hidden = false;
};

// An SDL window with an OpenGL 3.3 core context made current on the calling thread. Only one is open
// at a time: SDL's video system is started with the first and stopped with it.
class GlWindow {
public:
    // Thrown, with one line saying what is missing, when there is no display, no GL or no GL 3.3.
    class OpenError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static std::unique_ptr<GlWindow> Open(const GlWindowOptions& options);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // The size in pixels that GL draws into (0 x 0 while minimised).
    int drawableWidth() const;
    int drawableHeight() const;
    void SwapBuffers();

    SDL_Window* sdlWindow() const { return window_; }

private:
    GlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

    SDL_Window* window_;
    void* context_;
};

}  // namespace engine
