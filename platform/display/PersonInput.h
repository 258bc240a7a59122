#pragma once

#include <SDL_events.h>

#include <array>
#include <vector>

#include "platform/core/math/Vector2.h"
#include "platform/input/devices/Key.h"
#include "platform/input/events/InputEvent.h"

namespace engine {

class InputRecorder;

// A person's keyboard, text input, mouse and touches as a window hears them, turned into the input system's
// device events and queued for the next input update as a replay queues its lines, so that everything that
// reads input reads a person as it reads a replay. Positions are screen pixels from the bottom-left corner.
class PersonInput {
public:
    // The window in its own coordinates (where SDL reports the mouse) and in drawable pixels (the screen).
    struct WindowSize {
        int width = 0;
        int height = 0;
        int drawableWidth = 0;
        int drawableHeight = 0;
    };

    // Also writes every queued event into `recorder` (none: stop recording).
    void RecordInto(InputRecorder* recorder) { recorder_ = recorder; }
    // While the cursor is locked SDL reports motion only: the pointer then moves by it from where it was.
    void SetRelativeMotion(bool relative) { relativeMotion_ = relative; }

    // Queues what a key, text, mouse or finger event means; other events are left alone (false).
    bool Handle(const SDL_Event& event, const WindowSize& size);
    // Lets go of every held key and button and cancels every touch, as when the window loses the focus.
    void ReleaseAll();

private:
    struct ActiveTouch {
        SDL_FingerID finger = 0;
        int touchId = 0;
        Vector2 position;
    };

    void Queue(const InputEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleMotion(const SDL_MouseMotionEvent& event, const WindowSize& size);
    void HandleButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event, Uint32 type, const WindowSize& size);
    ActiveTouch& TouchFor(SDL_FingerID finger);

    InputRecorder* recorder_ = nullptr;
    bool relativeMotion_ = false;
    std::vector<Key> heldKeys_;
    std::array<bool, 3> heldButtons_{};
    Vector2 pointer_;
    std::vector<ActiveTouch> touches_;
};

}  // namespace engine
