#pragma once

#include <optional>
#include <vector>

#include "platform/core/app/Resolution.h"

namespace engine {

// How a full-screen request is shown, with the engine's numeric values.
enum class FullScreenMode {
    ExclusiveFullScreen = 0,
    FullScreenWindow = 1,
    MaximizedWindow = 2,
    Windowed = 3
};

// The game's screen. Headless it keeps what was asked. With a window the display owns it: it takes each
// request, applies it to the window and reports what the window really shows.
class Screen {
public:
    // A size and mode the game asked for and the display has not applied yet.
    struct Request {
        int width = 0;
        int height = 0;
        FullScreenMode mode = FullScreenMode::Windowed;
        // Zero: no preference.
        int refreshRate = 0;
    };

    static int width();
    static int height();
    static float dpi();
    static void SetDpi(float dotsPerInch);

    static bool fullScreen();
    // Asks for the mode at the current size; leaving full screen asks for the last windowed size.
    static void SetFullScreen(bool fullScreen);
    static FullScreenMode fullScreenMode();
    static void SetFullScreenMode(FullScreenMode mode);

    // The display modes the monitor supports, smallest first. Headless, until a list is set, it is the
    // current size alone; a set list (empty too) stands as it is.
    static const std::vector<Resolution>& resolutions();
    static void SetResolutions(std::vector<Resolution> resolutions);
    static Resolution currentResolution();

    // The boolean form maps full screen to the borderless full-screen window and otherwise a window.
    // Sizes below one pixel are refused with an error.
    static void SetResolution(int width, int height, bool fullScreen, int refreshRate = 0);
    static void SetResolution(int width, int height, FullScreenMode mode, int refreshRate = 0);

    // The newest request since the last call, if any (the display's, once a frame).
    static std::optional<Request> TakeRequest();
    // What the window shows, as the display sees it; asks for nothing.
    static void Show(int width, int height, FullScreenMode mode);

    // Back to the start-up values (for tests and a restarting player).
    static void ResetState();
};

}  // namespace engine
