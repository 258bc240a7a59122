/*
 * Turns the events of a gesture reader into short text lines, so that a test can compare a whole
 * gesture with a list of strings. The constructor subscribes to the events, and each callback
 * formats its arguments and hands the line to Add. Values that are awkward as text, such as drag
 * offsets, pinch details and long-tap progress, go into lists of their own.
 */
#include "tests/src/camera/touch/GestureLog.h"

#include <cmath>

#include "tests/support/CallbackOwner.h"

namespace brenloch::test {

namespace {

// Rounds to whole pixels, so small float errors do not show up in the lines.
std::string Pixels(const engine::Vector3& position) {
    return std::to_string(std::lround(position.x)) + "," + std::to_string(std::lround(position.y));
}

}  // namespace

// Drops a line equal to the one before it, so a pinch reported over many frames leaves a single
// "pinch".
void GestureLog::Add(const std::string& line) {
    if (lines.empty() || lines.back() != line)
        lines.push_back(line);
}

// The callbacks capture this, so the log must stay at its address and outlive the events the
// reader raises.
GestureLog::GestureLog(TouchGestureReader& reader) {
    using engine::Vector3;
    reader.PointerPressed.Add(brenloch::test::CallbackOwner(),
                              [this](Vector3 at) { Add("press " + Pixels(at)); });
    reader.PointerReleased.Add(brenloch::test::CallbackOwner(), [this] { Add("release"); });
    reader.Tapped.Add(brenloch::test::CallbackOwner(), [this](Vector3 at, bool isDouble, bool isLong) {
        Add("tap " + Pixels(at) + (isDouble ? " double" : "") + (isLong ? " long" : ""));
    });
    reader.DragStarted.Add(brenloch::test::CallbackOwner(), [this](Vector3 at, bool isLong) {
        Add("drag start " + Pixels(at) + (isLong ? " long" : ""));
    });
    reader.DragMoved.Add(brenloch::test::CallbackOwner(),
                         [this](Vector3 start, Vector3 current, Vector3 offset) {
                             Add("drag " + Pixels(start) + " " + Pixels(current));
                             // Stored on every call, even when Add drops the line as a repeat, so
                             // there can be more offsets than "drag" lines.
                             dragOffsets.push_back(offset);
                         });
    reader.DragEnded.Add(brenloch::test::CallbackOwner(),
                         [this](Vector3 at, Vector3) { Add("drag end " + Pixels(at)); });
    reader.PinchStarted.Add(brenloch::test::CallbackOwner(), [this](Vector3, float) { Add("pinch start"); });
    reader.PinchChanged.Add(brenloch::test::CallbackOwner(), [this](Vector3, float, float) { Add("pinch"); });
    reader.PinchInfoChanged.Add(brenloch::test::CallbackOwner(),
                                [this](const PinchInfo& info) { pinches.push_back(info); });
    reader.PinchEnded.Add(brenloch::test::CallbackOwner(), [this] { Add("pinch end"); });
    reader.LongTapProgressChanged.Add(brenloch::test::CallbackOwner(),
                                      [this](float value) { progress.push_back(value); });
}

}  // namespace brenloch::test
