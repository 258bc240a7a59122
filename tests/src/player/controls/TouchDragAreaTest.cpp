/*
 * Drives a TouchDragArea with queued mouse events and checks its delta, total and dragging flag
 * after every frame, and its delta from inside other components' Update. Play queues a row's
 * events, runs the frame and compares the readings, with one area shared by all rows of a test.
 * The last test places one DeltaReader before the area in update order and one after it. Both must
 * see the same values, so the delta has to be settled before the first Update and kept until the
 * last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/events/InputEvent.h"
#include "src/player/controls/TouchDragArea.h"
#include "tests/platform/ui/UiScene.h"

namespace brenloch {
namespace {

using engine::InputEvent;
using engine::MouseButton;
using engine::Vector2;

// One frame of the mouse over a drag area at (300, 300), and what the area reads after it.
struct DragFrame {
    std::string what;
    std::vector<InputEvent> events;
    // The move made in this frame only, and zero in the frame that handles the release.
    Vector2 delta;
    // Runs from the press point, stays readable after the release and is cleared by the next
    // press.
    Vector2 total;
    bool dragging;
};

// Reads the drag area's delta in its Update, as the player's look input does.
class DeltaReader : public engine::MonoBehaviour {
public:
    // Adds one entry per frame, so the list lines up with the rows of Play. The area is read
    // unchecked and has to be assigned before the first frame.
    void Update() override { seen.push_back(area->delta()); }

    engine::Ref<TouchDragArea> area;
    std::vector<Vector2> seen;
};

class TouchDragAreaTest : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        MakeEventSystem();
        auto canvas = MakeCanvas("Canvas");
        area_ = MakeImage("Drag Area", *canvas, {300, 300}, {400, 400})->AddComponent<TouchDragArea>();
        world.Step();
    }

    void Play(const std::vector<DragFrame>& frames) {
        for (const DragFrame& frame : frames) {
            // All of the row's events go into one frame, which is how a move and a release can
            // meet in it.
            for (const InputEvent& event : frame.events)
                engine::InputSystem::QueueEvent(event);
            Frame();
            EXPECT_EQ(area_->delta(), frame.delta) << frame.what;
            EXPECT_EQ(area_->total(), frame.total) << frame.what;
            EXPECT_EQ(area_->isDragging(), frame.dragging) << frame.what;
        }
    }

    engine::Ref<TouchDragArea> area_;
};

TEST_F(TouchDragAreaTest, DeltaIsEachFramesMoveWhileDraggedAndTheReleaseMoveReachesOnlyTheTotal) {
    // The move of 3 counts at once, without waiting for a drag threshold. From (203, 200) to (233,
    // 210) is (30, 10), which makes the total (33, 10). After the release the pointer moves on to
    // (260, 230) and changes nothing.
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

TEST_F(TouchDragAreaTest, ANewPressStartsANewDrag) {
    // The second drag is measured from its own press at (100, 100), so moving to (100, 90) gives
    // (0, -10) with nothing left of the first drag's (50, 0).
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

TEST_F(TouchDragAreaTest, APressOutsideTheAreaIsNoDrag) {
    // Moving over the area with the button held is not enough; the press itself has to land on it.
    Play({
        {"press outside",
         {InputEvent::MouseMove({700, 700}), InputEvent::MouseButtonDown(MouseButton::Left)},
         {0, 0},
         {0, 0},
         false},
        {"drag into it", {InputEvent::MouseMove({300, 300})}, {0, 0}, {0, 0}, false},
    });
}

TEST_F(TouchDragAreaTest, AReaderInUpdateSeesThisFramesDragWhicheverUpdatesFirst) {
    auto before = engine::GameObject::Create("Before")->AddComponent<DeltaReader>();
    before->area = area_;
    world.Step();
    // The area updates after the first reader from now on, and before the second.
    area_->SetEnabled(false);
    area_->SetEnabled(true);
    auto after = engine::GameObject::Create("After")->AddComponent<DeltaReader>();
    after->area = area_;
    world.Step();
    // The setup frames above were recorded too. Clearing leaves exactly the three frames that Play
    // runs.
    before->seen.clear();
    after->seen.clear();

    Play({
        {"the press",
         {InputEvent::MouseMove({200, 200}), InputEvent::MouseButtonDown(MouseButton::Left)},
         {0, 0},
         {0, 0},
         true},
        {"a move", {InputEvent::MouseMove({230, 210})}, {30, 10}, {30, 10}, true},
        {"held still", {}, {0, 0}, {30, 10}, true},
    });
    // The last zero shows that the move of (30, 10) is seen once and does not linger into the held
    // frame, whichever side of the area a reader is on.
    const std::vector<Vector2> seen{{0, 0}, {30, 10}, {0, 0}};
    EXPECT_EQ(before->seen, seen);
    EXPECT_EQ(after->seen, seen);
}

}  // namespace
}  // namespace brenloch
