#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math/Vector3.h"
#include "platform/input/legacy/KeyCode.h"
#include "platform/input/legacy/Touch.h"

namespace engine {

// The older input manager: touches, mouse buttons and position, keys by key code and named axes,
// answered from the input system's current keyboard, mouse and touchscreen. It is updated at the end of
// every input update, after the input actions, from the same device events, so both back-ends see the
// same input (injected events and replays included).
//
// Its one-frame flags count every event of the update: a press and a release within one update give
// both a down and an up in that frame.
//
// Touches simulate the mouse: while any touch is down, mouse button 0 is held (it goes down when the
// first touch begins and up when the last one ends) and mousePosition is the position of the first
// touch; buttons 1 and 2 are the mouse's own. mousePosition stays where the last touch left it until
// the mouse moves.
//
// Axes come from the axes file of the content folder (InputAxesFile::kContentPath), read at the first
// input update or axis query after a reset; a content folder without the file has no axes. Key axes move
// with the unscaled frame time, so they keep working while the game is paused.
class Input {
public:
    Input() = delete;

    // The touches of this frame in the order they began; one that ended or was canceled is reported in
    // that frame and gone in the next. A touch that began in this frame reads Began even if it also
    // moved.
    static int touchCount();
    static const std::vector<Touch>& touches();
    // The touch at that index; an index outside 0..touchCount()-1 logs an error and gives an empty touch.
    static Touch GetTouch(int index);

    // Buttons 0 (left), 1 (right) and 2 (middle); any other logs an error and answers false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels from the bottom-left corner; z is 0.
    static Vector3 mousePosition();

    // Held, went down, went up in this frame. Every key of the keyboard has its code; Mouse0..Mouse2 are
    // the mouse buttons; a code without a key answers false.
    static bool GetKey(KeyCode code);
    static bool GetKeyDown(KeyCode code);
    static bool GetKeyUp(KeyCode code);

    // The value of the named axis; an unknown name reads 0, and logs an error naming it the first time.
    static float GetAxis(std::string_view name);

private:
    friend class InputSystem;
    // Called by the input system at the end of each input update and when it resets.
    static void Update();
    static void Reset();
};

}  // namespace engine
