/*
 * Checks a static key and mouse shim against simulated devices. Events are queued and applied by
 * one world frame, after which the shim is asked by key code. Three outcomes are kept apart: a
 * code in its table answers from the current keyboard, a code outside it answers false with a
 * warning, and without a keyboard the answer is false with no warning. The log gathers over a
 * whole test unless it is cleared, and the warning counts depend on that.
 */
#include <gtest/gtest.h>

#include "platform/input/devices/Keyboard.h"
#include "platform/input/devices/Mouse.h"
#include "platform/input/events/InputEvent.h"
#include "platform/input/legacy/Input.h"
#include "src/player/input/LegacyInput.h"
#include "tests/src/player/input/PlayerInputFixture.h"

namespace {

using brenloch::LegacyInput;
using engine::InputEvent;
using engine::Key;
using engine::KeyCode;

class LegacyInputTest : public ::testing::Test {
protected:
    // Queued events take effect in the step, so the answers afterwards belong to this frame.
    // Called without events, it lets one frame pass with the keys as they are.
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const auto& event : events)
            engine::InputSystem::QueueEvent(event);
        world.Step();
    }

    // A failed ASSERT_NE returns from this helper, which keeps the null pointer from being
    // dereferenced, but the calling test goes on.
    static void RemoveDevice(const engine::InputDevice* device) {
        ASSERT_NE(device, nullptr);
        engine::InputSystem::RemoveDevice(*device);
    }

    // Declared before the world, so it is constructed first and destroyed last.
    brenloch::test::FreshInput freshInput;
    brenloch::test::EngineWorld world;
};

TEST_F(LegacyInputTest, SupportedCodesAnswerFromTheirKeys) {
    // Each key goes through press, hold and release: GetKeyDown is true in the first frame alone,
    // GetKey until the release.
    const std::pair<KeyCode, Key> cases[] = {
        {KeyCode::Backspace, Key::Backspace}, {KeyCode::Escape, Key::Escape},
        {KeyCode::Space, Key::Space},         {KeyCode::K, Key::K},
        {KeyCode::UpArrow, Key::UpArrow},     {KeyCode::DownArrow, Key::DownArrow}};
    for (const auto& [code, key] : cases) {
        SCOPED_TRACE(engine::KeyCodeName(code));
        Frame({InputEvent::KeyDown(key)});
        EXPECT_TRUE(LegacyInput::GetKeyDown(code));
        EXPECT_TRUE(LegacyInput::GetKey(code));
        Frame();
        EXPECT_FALSE(LegacyInput::GetKeyDown(code));
        EXPECT_TRUE(LegacyInput::GetKey(code));
        Frame({InputEvent::KeyUp(key)});
        EXPECT_FALSE(LegacyInput::GetKey(code));
    }
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(LegacyInputTest, AnswersFromTheSameKeyboardAsTheOlderInputManagerWhichTakesEveryKey) {
    // A press held over frames: the shim's frame flag and the input manager's agree.
    Frame({InputEvent::KeyDown(Key::Space), InputEvent::KeyDown(Key::Q)});
    EXPECT_TRUE(LegacyInput::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(engine::Input::GetKeyDown(KeyCode::Space));
    // Space goes up while Q stays down, and the last checks of this test need Q to be held.
    Frame({InputEvent::KeyUp(Key::Space)});
    EXPECT_EQ(LegacyInput::GetKey(KeyCode::Space), engine::Input::GetKey(KeyCode::Space));
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 0u);

    // Q is outside the shim's table: it warns and answers false, the input manager answers it.
    EXPECT_FALSE(LegacyInput::GetKey(KeyCode::Q));
    EXPECT_TRUE(engine::Input::GetKey(KeyCode::Q));
    // The one warning comes from asking the shim for Q; the same question to the input manager
    // adds none.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 1u);
}

TEST_F(LegacyInputTest, UnsupportedCodeWarnsWithItsNameOnEveryCall) {
    // Tab really is down here, so the false answers come from the missing table entry and not from
    // the key.
    Frame({InputEvent::KeyDown(Key::Tab)});
    EXPECT_FALSE(LegacyInput::GetKeyDown(KeyCode::Tab));
    EXPECT_FALSE(LegacyInput::GetKey(KeyCode::Tab));
    // One warning for each of the two calls: it is repeated, not given once per code.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "key code Tab is not supported"));

    // Starts out pointing at a real key, so the null check below proves that a failed lookup
    // resets the output.
    const engine::ButtonControl* control = &(*engine::Keyboard::current())[Key::Tab];
    EXPECT_FALSE(LegacyInput::TryGetKeyControl(*engine::Keyboard::current(), KeyCode::Tab, control));
    EXPECT_EQ(control, nullptr);
}

TEST_F(LegacyInputTest, OnlyTheSixCodesOfTheTableAreAnswered) {
    for (KeyCode code : {KeyCode::A, KeyCode::D, KeyCode::H, KeyCode::J, KeyCode::L, KeyCode::LeftArrow,
                         KeyCode::RightArrow}) {
        SCOPED_TRACE(engine::KeyCodeName(code));
        // Cleared for each code, or the warning for an earlier one would satisfy the check.
        world.log().Clear();
        EXPECT_FALSE(LegacyInput::GetKey(code));
        EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "is not supported"));
    }
}

TEST_F(LegacyInputTest, CodeWithoutANameIsPrintedAsItsNumber) {
    // The cast makes a value that has no name, so the message has to fall back to the number.
    EXPECT_FALSE(LegacyInput::GetKey(static_cast<KeyCode>(9999)));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "key code 9999 is not supported"));
}

TEST_F(LegacyInputTest, TryGetKeyControlGivesTheKeyboardsKey) {
    const engine::Keyboard& keyboard = *engine::Keyboard::current();
    const engine::ButtonControl* control = nullptr;
    ASSERT_TRUE(LegacyInput::TryGetKeyControl(keyboard, KeyCode::Space, control));
    // Compares addresses: the result is the keyboard's own control and not a copy.
    EXPECT_EQ(control, &keyboard[Key::Space]);
}

TEST_F(LegacyInputTest, WithoutAKeyboardEveryKeyIsUpAndNothingIsLogged) {
    RemoveDevice(engine::Keyboard::current());
    Frame();
    // Tab is outside the table and warns while a keyboard is present. Here the missing keyboard
    // settles the answer, so the log stays empty.
    for (KeyCode code : {KeyCode::Space, KeyCode::Tab, KeyCode::Mouse0}) {
        EXPECT_FALSE(LegacyInput::GetKeyDown(code));
        EXPECT_FALSE(LegacyInput::GetKey(code));
    }
    EXPECT_TRUE(world.log().entries().empty());
}

TEST_F(LegacyInputTest, PrimaryMouseButtonAndPosition) {
    Frame({InputEvent::MouseMove({12, 34}), InputEvent::MouseButtonDown(engine::MouseButton::Left)});
    EXPECT_TRUE(LegacyInput::GetMouseButtonDown());
    EXPECT_TRUE(LegacyInput::GetMouseButton());
    EXPECT_EQ(LegacyInput::GetMousePosition(), engine::Vector2(12, 34));
    // No new event arrives: the press flag lasts one frame, while the button stays held until its
    // release.
    Frame();
    EXPECT_FALSE(LegacyInput::GetMouseButtonDown());
    EXPECT_TRUE(LegacyInput::GetMouseButton());
    Frame({InputEvent::MouseButtonUp(engine::MouseButton::Left)});
    EXPECT_TRUE(LegacyInput::GetMouseButtonUp());
    EXPECT_FALSE(LegacyInput::GetMouseButton());
    // Called without an argument, the functions mean the left button, so a press of the right one
    // leaves them false.
    Frame({InputEvent::MouseButtonDown(engine::MouseButton::Right)});
    EXPECT_FALSE(LegacyInput::GetMouseButtonDown());
}

TEST_F(LegacyInputTest, WithoutAMouseButtonsAreUpAndThePositionIsZero) {
    // Position and button are set first, so the zeros below come from the missing mouse and not
    // from an idle one. No frame runs after the removal; the answers change at once.
    Frame({InputEvent::MouseMove({12, 34}), InputEvent::MouseButtonDown(engine::MouseButton::Left)});
    RemoveDevice(engine::Mouse::current());
    EXPECT_FALSE(LegacyInput::GetMouseButtonDown());
    EXPECT_FALSE(LegacyInput::GetMouseButton());
    EXPECT_FALSE(LegacyInput::GetMouseButtonUp());
    EXPECT_EQ(LegacyInput::GetMousePosition(), engine::Vector2(0, 0));
}

}  // namespace
