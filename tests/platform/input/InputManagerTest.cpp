/*
 * Drives the older polling interface, engine::Input, with queued events and checks what it answers
 * for touches, mouse buttons, keys and the pointer. A test queues the events of one frame, runs a
 * single input update through Frame and then polls; the answers describe that update, so polling
 * has to come before the next Frame. Several tests walk a table of frames whose state carries over
 * from row to row, which makes the row order part of the test.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/input/devices/Keyboard.h"
#include "platform/input/devices/Mouse.h"
#include "platform/input/devices/Touchscreen.h"
#include "platform/input/legacy/Input.h"
#include "platform/input/legacy/KeyForKeyCode.h"
#include "tests/platform/input/InputTestFixture.h"
#include "tests/support/PressFlags.h"

namespace {

using brenloch::test::PressFlags;
using engine::Input;
using engine::InputEvent;
using engine::Key;
using engine::KeyCode;
using engine::LogLevel;
using engine::TouchPhase;
using engine::Vector2;

// Holds just the touch fields under test, so that all touches of a frame can be compared with a
// list in one assertion.
struct SeenTouch {
    int fingerId;
    TouchPhase phase;
    Vector2 position;

    bool operator==(const SeenTouch& other) const {
        return fingerId == other.fingerId && phase == other.phase && position == other.position;
    }
    friend std::ostream& operator<<(std::ostream& out, const SeenTouch& touch) {
        return out << "{" << touch.fingerId << " " << engine::TouchPhaseName(touch.phase) << " ("
                   << touch.position.x << ", " << touch.position.y << ")}";
    }
};

// Goes through touchCount and GetTouch one index at a time, so the result has the index order that
// a polling caller sees.
std::vector<SeenTouch> SeenTouches() {
    std::vector<SeenTouch> seen;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const auto touch = Input::GetTouch(i);
        seen.push_back({touch.fingerId, touch.phase, touch.position});
    }
    return seen;
}

InputEvent Finger(int id, TouchPhase phase, Vector2 position) {
    return InputEvent::Touch(id, phase, position);
}

// Held, down and up of a key or button as "HDU", a dash for each that is false.
std::string KeyFlags(KeyCode code) {
    return PressFlags(Input::GetKey(code), Input::GetKeyDown(code), Input::GetKeyUp(code));
}

std::string ButtonFlags(int button) {
    return PressFlags(Input::GetMouseButton(button), Input::GetMouseButtonDown(button),
                      Input::GetMouseButtonUp(button));
}

class InputManagerTest : public InputTest {
protected:
    // Hides the fixture's Frame, whose initializer list cannot take the vectors stored in the step
    // tables. An empty vector still runs an update, which is how a frame without input is made.
    static void Frame(const std::vector<InputEvent>& events) {
        for (const auto& event : events) {
            engine::InputSystem::QueueEvent(event);
        }
        engine::InputSystem::Update();
    }
};

// Follows two fingers over seven frames. A finger without an event turns Stationary at its last
// position. One that Ended or Canceled is still listed for that frame and gone in the next, so
// touch 2 moves up to index 0 in frame 5.
TEST_F(InputManagerTest, TouchesKeepTheirBeginOrderAndThePhaseOfEachFrame) {
    struct Step {
        std::vector<InputEvent> events;
        std::vector<SeenTouch> touches;
    };
    // Touch 2's event comes first in frame 2; touch 1 began earlier and stays first.
    const std::vector<Step> steps = {
        {{Finger(1, TouchPhase::Began, {100, 100})}, {{1, TouchPhase::Began, {100, 100}}}},
        {{Finger(2, TouchPhase::Began, {300, 300}), Finger(1, TouchPhase::Moved, {110, 100})},
         {{1, TouchPhase::Moved, {110, 100}}, {2, TouchPhase::Began, {300, 300}}}},
        {{}, {{1, TouchPhase::Stationary, {110, 100}}, {2, TouchPhase::Stationary, {300, 300}}}},
        {{Finger(1, TouchPhase::Ended, {115, 100}), Finger(2, TouchPhase::Moved, {310, 300})},
         {{1, TouchPhase::Ended, {115, 100}}, {2, TouchPhase::Moved, {310, 300}}}},
        {{}, {{2, TouchPhase::Stationary, {310, 300}}}},
        {{Finger(2, TouchPhase::Canceled, {310, 300})}, {{2, TouchPhase::Canceled, {310, 300}}}},
        {{}, {}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Frame(steps[i].events);
        EXPECT_EQ(SeenTouches(), steps[i].touches) << "frame " << i + 1;
        EXPECT_EQ(Input::touches().size(), steps[i].touches.size()) << "frame " << i + 1;
    }
}

// Began wins over a move in the same update, while the position is already the newer one, (20, 10)
// and not (10, 10). The move of the next frame then reads as Moved.
TEST_F(InputManagerTest, ATouchThatBeganAndMovedInOneFrameReadsBegan) {
    Frame({Finger(4, TouchPhase::Began, {10, 10}), Finger(4, TouchPhase::Moved, {20, 10})});
    EXPECT_EQ(SeenTouches(), (std::vector<SeenTouch>{{4, TouchPhase::Began, {20, 10}}}));
    Frame({Finger(4, TouchPhase::Moved, {30, 10})});
    EXPECT_EQ(SeenTouches(), (std::vector<SeenTouch>{{4, TouchPhase::Moved, {30, 10}}}));
}

TEST_F(InputManagerTest, ATouchIndexOutsideTheTouchesLogsAnErrorAndGivesAnEmptyTouch) {
    engine::LogCapture log;
    Frame({Finger(1, TouchPhase::Began, {10, 10})});
    // With one touch the only valid index is 0, so -1 and 1 are the nearest wrong indexes on
    // either side.
    for (int index : {-1, 1}) {
        EXPECT_EQ(Input::GetTouch(index).phase, TouchPhase::None) << index;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "no touch " + std::to_string(index))) << index;
    }
}

// The pointer follows the touch at index 0. Touch 1 ends in frame 4 but still counts there, so the
// pointer stays at (12, 22) and jumps to touch 2 at (52, 60) in frame 5. Button 0 shows no second
// press when touch 2 begins and comes up when the last finger ends in frame 6. The pointer then
// rests at (55, 60) until the mouse moves it.
TEST_F(InputManagerTest, TouchesHoldMouseButtonZeroUntilTheLastEndsAndPlaceThePointerOnTheFirst) {
    struct Step {
        std::vector<InputEvent> events;
        std::string button0;
        Vector2 position;
    };
    const std::vector<Step> steps = {
        {{Finger(1, TouchPhase::Began, {10, 20})}, "HD-", {10, 20}},
        {{Finger(2, TouchPhase::Began, {50, 60})}, "H--", {10, 20}},
        {{Finger(1, TouchPhase::Moved, {12, 22}), Finger(2, TouchPhase::Moved, {52, 60})}, "H--", {12, 22}},
        {{Finger(1, TouchPhase::Ended, {12, 22})}, "H--", {12, 22}},
        {{}, "H--", {52, 60}},
        {{Finger(2, TouchPhase::Ended, {55, 60})}, "--U", {55, 60}},
        {{}, "---", {55, 60}},
        {{InputEvent::MouseMove({200, 100})}, "---", {200, 100}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Frame(steps[i].events);
        EXPECT_EQ(ButtonFlags(0), steps[i].button0) << "frame " << i + 1;
        EXPECT_EQ(Input::mousePosition(), engine::Vector3(steps[i].position)) << "frame " << i + 1;
        EXPECT_EQ(ButtonFlags(1), "---") << "frame " << i + 1;
        EXPECT_EQ(ButtonFlags(2), "---") << "frame " << i + 1;
        // The key code Mouse0 has to agree with button 0, also while a touch is what holds the
        // button.
        EXPECT_EQ(Input::GetKey(KeyCode::Mouse0), Input::GetMouseButton(0)) << "frame " << i + 1;
    }
}

// Both edges are reported although the button is not held at the end of the update. Without the
// down flag, a tap shorter than a frame would go unseen by code that polls.
TEST_F(InputManagerTest, ATapWithinOneFrameGivesButtonZeroDownAndUpInThatFrame) {
    Frame({Finger(1, TouchPhase::Began, {5, 5}), Finger(1, TouchPhase::Ended, {5, 5})});
    EXPECT_EQ(ButtonFlags(0), "-DU");
    Frame({});
    EXPECT_EQ(ButtonFlags(0), "---");
}

// Buttons 0, 1 and 2 are left, right and middle. In frame 1 the finger presses button 0 and the
// mouse presses button 1, and in frame 3 each is released by its own source. Frames 4 and 5 use
// the left mouse button once the touch is over: a click within one frame, then a press that reads
// as a new down.
TEST_F(InputManagerTest, MouseButtonsKeepTheirOwnStateBesideTouches) {
    struct Step {
        std::vector<InputEvent> events;
        std::vector<std::string> buttons;
    };
    using engine::MouseButton;
    const std::vector<Step> steps = {
        {{Finger(1, TouchPhase::Began, {5, 5}), InputEvent::MouseButtonDown(MouseButton::Right)},
         {"HD-", "HD-", "---"}},
        {{InputEvent::MouseButtonDown(MouseButton::Middle), InputEvent::MouseButtonUp(MouseButton::Middle)},
         {"H--", "H--", "-DU"}},
        {{Finger(1, TouchPhase::Ended, {5, 5}), InputEvent::MouseButtonUp(MouseButton::Right)},
         {"--U", "--U", "---"}},
        {{InputEvent::MouseButtonDown(MouseButton::Left), InputEvent::MouseButtonUp(MouseButton::Left)},
         {"-DU", "---", "---"}},
        {{InputEvent::MouseButtonDown(MouseButton::Left)}, {"HD-", "---", "---"}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Frame(steps[i].events);
        EXPECT_EQ((std::vector<std::string>{ButtonFlags(0), ButtonFlags(1), ButtonFlags(2)}),
                  steps[i].buttons)
            << "frame " << i + 1;
    }
}

TEST_F(InputManagerTest, AButtonOutsideZeroToTwoLogsAnErrorAndAnswersFalse) {
    engine::LogCapture log;
    // The left button is held, so a wrong number that fell back to button 0 would answer true.
    Frame({InputEvent::MouseButtonDown(engine::MouseButton::Left)});
    EXPECT_FALSE(Input::GetMouseButton(3));
    EXPECT_FALSE(Input::GetMouseButtonDown(-1));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no mouse button 3"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no mouse button -1"));
}

TEST_F(InputManagerTest, EveryKeyCodeOfTheKeyboardGoesDownOncePerPressAndUpOnce) {
    struct Case {
        int code;
        Key key;
    };
    // The older numbering: characters by their code, the other keys from 256 on.
    const std::vector<Case> cases = {
        {8, Key::Backspace},     {13, Key::Enter},       {27, Key::Escape},     {32, Key::Space},
        {48, Key::Digit0},       {49, Key::Digit1},      {57, Key::Digit9},     {97, Key::A},
        {101, Key::E},           {113, Key::Q},          {122, Key::Z},         {263, Key::Numpad7},
        {269, Key::NumpadMinus}, {270, Key::NumpadPlus}, {273, Key::UpArrow},   {274, Key::DownArrow},
        {275, Key::RightArrow},  {276, Key::LeftArrow},  {282, Key::F1},        {293, Key::F12},
        {303, Key::RightShift},  {304, Key::LeftShift},  {305, Key::RightCtrl}, {306, Key::LeftCtrl},
        {307, Key::RightAlt},    {308, Key::LeftAlt},    {309, Key::RightMeta}, {311, Key::LeftMeta},
    };
    for (const auto& [number, key] : cases) {
        const auto code = static_cast<KeyCode>(number);
        // Six updates per key: press, hold, release, rest, a tap within one update, rest. The
        // sequence leaves the key up, so the next case starts with nothing held.
        std::vector<std::string> flags;
        for (const auto& events :
             std::vector<std::vector<InputEvent>>{{InputEvent::KeyDown(key)},
                                                  {},
                                                  {InputEvent::KeyUp(key)},
                                                  {},
                                                  {InputEvent::KeyDown(key), InputEvent::KeyUp(key)},
                                                  {}}) {
            Frame(events);
            flags.push_back(KeyFlags(code));
        }
        EXPECT_EQ(flags, (std::vector<std::string>{"HD-", "H--", "--U", "---", "-DU", "---"}))
            << engine::KeyCodeName(code);
    }
}

TEST_F(InputManagerTest, AKeyHeldAnswersOnlyItsOwnCode) {
    Frame({InputEvent::KeyDown(Key::LeftShift)});
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_FALSE(Input::GetKey(KeyCode::RightShift));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftControl));
    EXPECT_FALSE(Input::GetKey(KeyCode::Q));
}

TEST_F(InputManagerTest, EveryKeyOfTheKeyboardHasACodeThatAnswersForIt) {
    // The OEM keys have no older key code.
    for (int value = static_cast<int>(Key::None) + 1; value < static_cast<int>(Key::OEM1); ++value) {
        const auto key = static_cast<Key>(value);
        std::vector<KeyCode> codes;
        // Turns KeyForKeyCode around by trying each named code. Several codes may lead to the same
        // key, and then every one of them has to answer for it.
        for (const auto& entry : EnumNames(KeyCode{})) {
            if (engine::KeyForKeyCode(entry.value) == key) {
                codes.push_back(entry.value);
            }
        }
        // Fatal, because with an empty list the loop below would check nothing and the key would
        // pass unnoticed.
        ASSERT_FALSE(codes.empty()) << engine::KeyName(key);
        Frame({InputEvent::KeyDown(key)});
        for (KeyCode code : codes) {
            EXPECT_EQ(KeyFlags(code), "HD-") << engine::KeyName(key) << " as " << engine::KeyCodeName(code);
        }
        Frame({InputEvent::KeyUp(key)});
    }
}

TEST_F(InputManagerTest, CodesWithoutAKeyAnswerFalseWithoutALogLine) {
    engine::LogCapture log;
    // Two keys are held, so the false answers do not come merely from an idle keyboard. Asking for
    // a code without a key is quiet, unlike asking for a mouse button outside 0 to 2, which logs
    // an error.
    Frame({InputEvent::KeyDown(Key::Digit1), InputEvent::KeyDown(Key::F12)});
    for (KeyCode code : {KeyCode::Exclaim, KeyCode::F13, KeyCode::Mouse4, KeyCode::None}) {
        EXPECT_EQ(KeyFlags(code), "---") << engine::KeyCodeName(code);
    }
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(InputManagerTest, WithoutDevicesEveryQueryAnswersNothing) {
    // The three pointers are collected before the loop body runs, so removing one device does not
    // disturb the lookup of the others. The casts give the list one element type.
    for (const auto* device : {static_cast<const engine::InputDevice*>(engine::Keyboard::current()),
                               static_cast<const engine::InputDevice*>(engine::Mouse::current()),
                               static_cast<const engine::InputDevice*>(engine::Touchscreen::current())}) {
        engine::InputSystem::RemoveDevice(*device);
    }
    // Events can still be queued and updated with no device to take them; the queries then fall
    // back to no flags, no touches and a zero position.
    Frame({InputEvent::KeyDown(Key::Space), Finger(1, TouchPhase::Began, {1, 1})});
    EXPECT_EQ(KeyFlags(KeyCode::Space), "---");
    EXPECT_EQ(ButtonFlags(0), "---");
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), engine::Vector3());
}

}  // namespace
