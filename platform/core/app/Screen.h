#pragma once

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

// The game's screen. Plain state: headless it keeps what was asked; a window backend applies it and
// reports the real size and display modes back through the setters.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetDpi(float dotsPerInch);

    static bool fullScreen();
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

    // Back to the start-up values (for tests and a restarting player).
    static void ResetState();
};

}  // namespace engine
