#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/events/InputEvent.h"

namespace engine {

// Recorded device input for a headless run: timed key, mouse and touch events that are fed into the input
// system's queue as their frame or time comes. The text format has one event per line:
//
//     # comments and blank lines are ignored
//     frame 12 key down space          the event reaches the input update of the 12th frame (1 = the first)
//     frame 12 key down a ctrl shift   a press with the modifiers held (shift, ctrl, alt); "repeat" marks
//                                      a held key's repeat, which types again and presses nothing
//     time 0.5 key up space            ... of the first frame that starts once 0.5 s have passed
//     frame 13 mouse move 320 240      pointer position in screen pixels
//     frame 13 mouse move 320 240 by 2 0   ... and the motion the mouse reported, where it differs from the
//                                      step between positions (a pointer the window warped)
//     frame 13 mouse down left         left, right or middle; also "mouse up BUTTON"
//     frame 14 mouse scroll 0 -120
//     frame 15 touch 1 began 100 200   touch id, phase (began, moved, stationary, ended, canceled), position
//     frame 16 text say hi             typed text: the words joined by single spaces; \s is a space,
//                                      \n a line feed, \t a tab, \\ a backslash, \# a hash
//                                      ("\s\sx" types "  x"; an unescaped # starts a comment)
//
// Key names are the control names of the keyboard ("space", "a", "1", "leftShift", "upArrow").
// Events due at the same frame are queued in file order, those stamped with a frame before those stamped
// with a time.
class InputReplay {
public:
    // A line that cannot be read, or a file that cannot be read; the message names the file and the line.
    class FormatError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    enum class Stamp { Frame, Time };
    struct TimedEvent {
        Stamp stamp = Stamp::Frame;
        // The frame number for Stamp::Frame, the seconds for Stamp::Time.
        double at = 0;
        InputEvent event;
    };

    // Throws FormatError for the first line it cannot read.
    static InputReplay Parse(std::string_view text, const std::string& source);
    static InputReplay Load(const std::filesystem::path& file);

    // Queues every event not fed yet that is due at the start of `frame` (1-based), `secondsElapsed` on the
    // engine clock at that moment.
    void QueueDue(int frame, double secondsElapsed);

    const std::vector<TimedEvent>& frameEvents() const { return frameEvents_; }
    const std::vector<TimedEvent>& timeEvents() const { return timeEvents_; }
    std::size_t eventCount() const { return frameEvents_.size() + timeEvents_.size(); }
    std::size_t fedCount() const { return nextFrameEvent_ + nextTimeEvent_; }

private:
    static void QueueUntil(const std::vector<TimedEvent>& events, std::size_t& next, double now);

    std::vector<TimedEvent> frameEvents_;
    std::vector<TimedEvent> timeEvents_;
    std::size_t nextFrameEvent_ = 0;
    std::size_t nextTimeEvent_ = 0;
};

}  // namespace engine
