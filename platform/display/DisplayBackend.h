#pragma once

namespace engine {

// What shows a run's frames and hears the person in front of them. The display calls it at the start of
// every frame, before the input update, and at the frame's render stage.
class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;

    // What the person did since the last frame, queued for this frame's input update; the screen's size.
    virtual void PollEvents() = 0;
    // Draws the frame as the updates and the deferred destroys left it.
    virtual void Render() = 0;
    // The person asked to close the window: the run should end as when the game quits.
    virtual bool closeRequested() const { return false; }
};

}  // namespace engine
