#pragma once

#include <memory>

#include "platform/display/DisplayBackend.h"

namespace engine {

// The display of the run. Headless (no backend, the default) draws nothing and hears nobody: replays,
// tests and servers run so. A program may give it a backend instead (a window, a picture file); the frame
// loop and the game see only what every backend reports the same way: the screen's size, the cursor's
// state and the input devices' events.
class Display {
public:
    // From the next frame on the backend is called in the frame loop; the earlier one is closed.
    static void Use(std::unique_ptr<DisplayBackend> backend);
    // Closes the backend: headless again.
    static void UseHeadless();
    // Null while headless.
    static DisplayBackend* backend();
    static bool closeRequested();
};

}  // namespace engine
