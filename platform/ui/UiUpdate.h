#pragma once

namespace engine {

// The UI's work of each frame, run in the input stage right after the input devices updated: canvas
// scalers, then the screen layout of root canvases, then the current event system's pointer.
class UiUpdate {
public:
    // Adds the frame hook the first time a UI object needs it; it stays for the process's life.
    static void EnsureRunning();
    static void Run();
};

}  // namespace engine
