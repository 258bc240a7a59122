/*
 * Measures whether a frame with many moving touches costs in proportion to their number. For each
 * size, a preparation step builds a fresh scene and puts the fingers down, then returns the one
 * frame to be measured.
 */
#include <gtest/gtest.h>

#include "platform/core/loop/Engine.h"
#include "platform/input/events/InputEvent.h"
#include "tests/platform/ui/UiScene.h"
#include "tests/support/ScaleCase.h"

namespace brenloch::test::ui_test {
namespace {

using engine::InputEvent;
using engine::TouchPhase;

class TouchScaleTest : public UiScene {
protected:
    // Every finger goes down in one frame; the frame measured moves them all.
    CostGrowth::Prepare HeldTouchesMoving() {
        return [this](std::size_t size) {
            // Clears the objects and input of the previous size, which would otherwise add to this
            // one's cost.
            engine::Engine::Get().Reset();
            engine::InputSystem::Reset();
            MakeImage("Button", *MakeCanvas("Canvas"), {300, 300}, {100, 100});
            MakeEventSystem();
            QueueTouches(size, TouchPhase::Began, {300, 300});
            Frame();
            return [this, size] {
                QueueTouches(size, TouchPhase::Moved, {310, 300});
                Frame();
            };
        };
    }

    static void QueueTouches(std::size_t count, TouchPhase phase, engine::Vector2 position) {
        // Ids run from 1 in both phases, so each move continues a touch that began earlier.
        for (std::size_t id = 1; id <= count; ++id)
            engine::InputSystem::QueueEvent(InputEvent::Touch(static_cast<int>(id), phase, position));
    }
};

TEST_F(TouchScaleTest, AFrameOfHeldTouchesCostsLinearlyInTheirCount) {
    ExpectLinearCost({"TouchesHeldAtOnce", "500 touches held and moved at once", 500, HeldTouchesMoving()});
}

}  // namespace
}  // namespace brenloch::test::ui_test
