/*
 * Feeds the same recorded events to polled Input and to input actions and checks that both report
 * them alike, then checks how touches drive the simulated mouse. A test loads a replay text from a
 * temporary file, and PlayFrame queues what is due and steps the world once. Frames are played in
 * order from 1, because the state after a frame depends on those before it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/devices/ControlPath.h"
#include "platform/input/events/InputReplay.h"
#include "platform/input/legacy/Input.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/PressFlags.h"
#include "tests/support/TempFolder.h"

namespace {

using brenloch::test::PressFlags;
using engine::Input;
using engine::InputAction;
using engine::InputActionType;
using engine::KeyCode;

// The action comes back without having been enabled; the caller has to do that before the first
// frame it should react to.
InputAction ButtonAction(const char* name, const char* path) {
    return InputAction(name, InputActionType::Button,
                       {engine::InputBinding::Control(*engine::ControlPath::Parse(path))});
}

// The flags stand for held, pressed this frame and released this frame, so "-DU" is a tap within
// one frame.
std::string ActionFlags(const InputAction& action) {
    return PressFlags(action.IsPressed(), action.WasPressedThisFrame(), action.WasReleasedThisFrame());
}

// A replay file played in-process as the player plays it: before each frame of the virtual clock, the
// events due at its number and start time.
class InputBackEndsTest : public ::testing::Test {
protected:
    engine::InputReplay LoadReplay(const std::string& text) {
        const auto file = folder_.path() / "session.replay";
        std::ofstream(file) << text;
        return engine::InputReplay::Load(file);
    }
    void PlayFrame(engine::InputReplay& replay, int frame) {
        // Queued before the step, so that the events take effect in this very frame. The clock
        // still shows the frame's start: frame 6 starts at 5 * 0.1 = 0.5 s, when the two "time
        // 0.5" lines are due.
        replay.QueueDue(frame, world_.clock().Now());
        world_.Step();
    }

private:
    brenloch::test::FreshInput input_;
    brenloch::test::EngineWorld world_{0.1};
    brenloch::test::TempFolder folder_;
};

TEST_F(InputBackEndsTest, AReplayDrivesInputAndTheInputActionsAlikeFrameByFrame) {
    auto replay = LoadReplay(
        "frame 2 key down space\n"
        "frame 4 key up space\n"
        "time 0.5 key down space   # frame 6\n"
        "time 0.5 key up space\n"
        "frame 7 mouse move 40 30\n"
        "frame 7 mouse down left\n"
        "frame 8 mouse up left\n");
    auto jump = ButtonAction("Jump", "<Keyboard>/space");
    auto click = ButtonAction("Click", "<Mouse>/leftButton");
    jump.Enable();
    click.Enable();

    std::vector<std::string> inputKeys;
    std::vector<std::string> actionKeys;
    std::vector<std::string> inputButtons;
    std::vector<std::string> actionButtons;
    for (int frame = 1; frame <= 9; ++frame) {
        PlayFrame(replay, frame);
        inputKeys.push_back(PressFlags(Input::GetKey(KeyCode::Space), Input::GetKeyDown(KeyCode::Space),
                                       Input::GetKeyUp(KeyCode::Space)));
        actionKeys.push_back(ActionFlags(jump));
        inputButtons.push_back(
            PressFlags(Input::GetMouseButton(0), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0)));
        actionButtons.push_back(ActionFlags(click));
    }

    const std::vector<std::string> keys = {"---", "HD-", "H--", "--U", "---", "-DU", "---", "---", "---"};
    const std::vector<std::string> buttons = {"---", "---", "---", "---", "---", "---", "HD-", "--U", "---"};
    EXPECT_EQ(inputKeys, keys);
    EXPECT_EQ(actionKeys, keys);
    EXPECT_EQ(inputButtons, buttons);
    EXPECT_EQ(actionButtons, buttons);
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(40, 30));
    // Shows that no event of the replay was left unplayed.
    EXPECT_EQ(replay.fedCount(), replay.eventCount());
}

TEST_F(InputBackEndsTest, AReplayedTwoFingerSequenceGivesTouchesAndTheSimulatedMouse) {
    auto replay = LoadReplay(
        "frame 1 touch 5 began 100 200\n"
        "frame 2 touch 9 began 300 400\n"
        "frame 3 touch 5 moved 110 200\n"
        "frame 5 touch 5 ended 110 200\n"
        "frame 7 touch 9 canceled 300 400\n");
    struct Seen {
        std::string touches;
        std::string button0;
        engine::Vector3 pointer;
    };
    // Finger 5, first down, drives the pointer through the frame in which it ends; finger 9 takes
    // over in frame 6, and the pointer jumps to (300, 400). The button stays held across the
    // handover and is released only when the last finger goes in frame 7. An ended or canceled
    // touch is listed for that one frame, so 5 is gone in frame 6. A finger that is down without a
    // new event reads stationary.
    const std::vector<Seen> expected = {
        {"5 began", "HD-", {100, 200}},
        {"5 stationary, 9 began", "H--", {100, 200}},
        {"5 moved, 9 stationary", "H--", {110, 200}},
        {"5 stationary, 9 stationary", "H--", {110, 200}},
        {"5 ended, 9 stationary", "H--", {110, 200}},
        {"9 stationary", "H--", {300, 400}},
        {"9 canceled", "--U", {300, 400}},
        {"", "---", {300, 400}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        PlayFrame(replay, static_cast<int>(i) + 1);
        std::string touches;
        for (const auto& touch : Input::touches()) {
            touches += (touches.empty() ? "" : ", ") + std::to_string(touch.fingerId) + " " +
                       std::string(engine::TouchPhaseName(touch.phase));
        }
        EXPECT_EQ(touches, expected[i].touches) << "frame " << i + 1;
        EXPECT_EQ(
            PressFlags(Input::GetMouseButton(0), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0)),
            expected[i].button0)
            << "frame " << i + 1;
        EXPECT_EQ(Input::mousePosition(), expected[i].pointer) << "frame " << i + 1;
    }
}

}  // namespace
