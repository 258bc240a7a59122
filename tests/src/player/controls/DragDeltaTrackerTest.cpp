/*
 * Plays scripted mouse input over a 400 by 400 drag area and checks the tracker's delta, total and
 * dragging flag after every frame. The fixture builds an event system, a canvas and an image that
 * carries the tracker, and each test hands Play a table of rows. All rows of a table share one
 * tracker, so their order matters: an expected total includes the moves of the earlier rows of the
 * same drag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/events/InputEvent.h"
#include "src/player/controls/DragDeltaTracker.h"
#include "tests/platform/ui/UiScene.h"

namespace brenloch {
namespace {

using engine::InputEvent;
using engine::MouseButton;
using engine::Vector2;

// One frame of the mouse over a drag area at (300, 300), and what the tracker reads after it.
struct DragFrame {
    std::string what;
    std::vector<InputEvent> events;
    // The move of this frame alone, zero in the release frame even if the pointer moved in it.
    Vector2 delta;
    // The offset from the press point. It outlives the release and starts again from zero at the
    // next press.
    Vector2 total;
    bool dragging;
};

class DragDeltaTrackerTest : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        MakeEventSystem();
        auto canvas = MakeCanvas("Canvas");
        tracker_ = MakeImage("Drag Area", *canvas, {300, 300}, {400, 400})->AddComponent<DragDeltaTracker>();
        world.Step();
    }

    void Play(const std::vector<DragFrame>& frames) {
        for (const DragFrame& frame : frames) {
            // A row's events are all queued before the frame runs, so a move and a press in one
            // row are handled in the same frame.
            for (const InputEvent& event : frame.events)
                engine::InputSystem::QueueEvent(event);
            Frame();
            EXPECT_EQ(tracker_->delta(), frame.delta) << frame.what;
            EXPECT_EQ(tracker_->total(), frame.total) << frame.what;
            EXPECT_EQ(tracker_->isDragging(), frame.dragging) << frame.what;
        }
    }

    engine::Ref<DragDeltaTracker> tracker_;
};

TEST_F(DragDeltaTrackerTest, DeltaIsEachFramesMoveWhileDraggedAndTheReleaseMoveReachesOnlyTheTotal) {
    // The press is at (200, 200). The release row moves from (233, 210) to (240, 230): delta stays
    // zero, while the total becomes (40, 30), the whole way from the press point.
    Play({
        {"moving without a press", {InputEvent::MouseMove({200, 200})}, {0, 0}, {0, 0}, false},
        {"the press", {InputEvent::MouseButtonDown(MouseButton::Left)}, {0, 0}, {0, 0}, true},
        {"held still", {}, {0, 0}, {0, 0}, true},
        {"a move under the drag threshold", {InputEvent::MouseMove({203, 200})}, {3, 0}, {3, 0}, true},
        {"a longer move", {InputEvent::MouseMove({233, 210})}, {30, 10}, {33, 10}, true},
        {"held still again", {}, {0, 0}, {33, 10}, true},
        {"a move and the release",
         {InputEvent::MouseMove({240, 230}), InputEvent::MouseButtonUp(MouseButton::Left)},
         {0, 0},
         {40, 30},
         false},
        {"the frame after", {InputEvent::MouseMove({260, 230})}, {0, 0}, {40, 30}, false},
    });
}

TEST_F(DragDeltaTrackerTest, ANewPressStartsANewDrag) {
    // The jump from (250, 200) to (100, 100) happens between the drags and counts for neither, so
    // the second press finds the total back at zero.
    Play({
        {"first press",
         {InputEvent::MouseMove({200, 200}), InputEvent::MouseButtonDown(MouseButton::Left)},
         {0, 0},
         {0, 0},
         true},
        {"first drag", {InputEvent::MouseMove({250, 200})}, {50, 0}, {50, 0}, true},
        {"first release", {InputEvent::MouseButtonUp(MouseButton::Left)}, {0, 0}, {50, 0}, false},
        {"second press",
         {InputEvent::MouseMove({100, 100}), InputEvent::MouseButtonDown(MouseButton::Left)},
         {0, 0},
         {0, 0},
         true},
        {"second drag", {InputEvent::MouseMove({100, 90})}, {0, -10}, {0, -10}, true},
    });
}

TEST_F(DragDeltaTrackerTest, APressOutsideTheAreaIsNoDrag) {
    // The press decides: with the button already down, entering the area at (300, 300) starts
    // nothing.
    Play({
        {"press outside",
         {InputEvent::MouseMove({700, 700}), InputEvent::MouseButtonDown(MouseButton::Left)},
         {0, 0},
         {0, 0},
         false},
        {"drag into it", {InputEvent::MouseMove({300, 300})}, {0, 0}, {0, 0}, false},
    });
}

}  // namespace
}  // namespace brenloch
