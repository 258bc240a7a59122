/*
 * Checks how SDL events turn into the state of the keyboard, mouse and touchscreen. Tests build
 * events by hand and pass them in batches to Frame, which feeds them to one PersonInput and then
 * runs one input update, so a batch stands for one frame. The current devices are read afterwards.
 * The window has two pixels to each of its own units, and SDL counts y downwards, so expected
 * positions are doubled and turned upside down.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/display/PersonInput.h"
#include "platform/display/SdlKeys.h"
#include "platform/input/InputSystem.h"
#include "platform/input/devices/Keyboard.h"
#include "platform/input/devices/Mouse.h"
#include "platform/input/devices/Touchscreen.h"
#include "tests/support/FreshInput.h"

namespace {

using engine::Key;
using engine::PersonInput;
using engine::TouchPhase;
using engine::Vector2;

// A window of 640 x 360 in its own coordinates that draws 1280 x 720 pixels (a screen with twice the dots).
constexpr PersonInput::WindowSize kHighDpiWindow{640, 360, 1280, 720};

// The zeroed event carries no modifiers; a test that needs some sets keysym.mod itself. A repeat
// other than 0 marks the key as held down rather than newly pressed.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat;
    return event;
}

// Position and relative motion are separate arguments because the two can disagree, as they do
// with a locked or warped pointer. All four are in window units, not pixels.
SDL_Event MotionEvent(int x, int y, int xrel = 0, int yrel = 0, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion = {SDL_MOUSEMOTION, 0, 0, which, 0, x, y, xrel, yrel};
    return event;
}

SDL_Event ButtonEvent(Uint32 type, Uint8 button) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    return event;
}

// SDL gives a finger's place as a fraction of the window from 0 to 1, with y growing downwards, so
// 0.75 is a quarter of the height above the bottom.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

class PersonInputTest : public testing::Test {
protected:
    // Hands the events to the person's input and runs one input update.
    void Frame(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events)
            input_.Handle(event, kHighDpiWindow);
        engine::InputSystem::Update();
    }

    static const engine::Keyboard& keyboard() { return *engine::Keyboard::current(); }
    static const engine::Mouse& mouse() { return *engine::Mouse::current(); }
    static const engine::Touchscreen& touchscreen() { return *engine::Touchscreen::current(); }

    brenloch::test::FreshInput fresh_;
    PersonInput input_;
};

TEST(SdlKeys, NamesKeysByWhereTheyLieOnTheKeyboard) {
    const std::pair<SDL_Scancode, Key> cases[] = {
        {SDL_SCANCODE_A, Key::A},
        {SDL_SCANCODE_Z, Key::Z},
        {SDL_SCANCODE_1, Key::Digit1},
        {SDL_SCANCODE_0, Key::Digit0},
        {SDL_SCANCODE_KP_0, Key::Numpad0},
        {SDL_SCANCODE_KP_9, Key::Numpad9},
        {SDL_SCANCODE_F12, Key::F12},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift},
        {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_UP, Key::UpArrow},
        {SDL_SCANCODE_GRAVE, Key::Backquote},
    };
    for (const auto& [scancode, key] : cases)
        EXPECT_EQ(engine::KeyForScancode(scancode), key) << SDL_GetScancodeName(scancode);
    EXPECT_FALSE(engine::KeyForScancode(SDL_SCANCODE_VOLUMEUP));
}

TEST_F(PersonInputTest, AHeldKeyIsPressedOnceAndTypesAgainWithEachRepeat) {
    // Press and repeat fall into one frame: one press, but two typed entries, told apart by their
    // repeat flag.
    Frame({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE), KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, 1)});
    EXPECT_TRUE(keyboard()[Key::Backspace].wasPressedThisFrame());
    ASSERT_EQ(keyboard().typedThisFrame().size(), 2u);
    EXPECT_FALSE(keyboard().typedThisFrame()[0].repeat);
    EXPECT_TRUE(keyboard().typedThisFrame()[1].repeat);

    Frame(
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, 1), KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, 1)});
    EXPECT_TRUE(keyboard()[Key::Backspace].isPressed());
    EXPECT_FALSE(keyboard()[Key::Backspace].wasPressedThisFrame());
    EXPECT_EQ(keyboard().typedThisFrame().size(), 2u);

    Frame({KeyEvent(SDL_KEYUP, SDL_SCANCODE_BACKSPACE)});
    EXPECT_TRUE(keyboard()[Key::Backspace].wasReleasedThisFrame());
}

TEST_F(PersonInputTest, AKeyCarriesTheModifiersHeldWhenItWentDownWithinTheFrame) {
    SDL_Event left = KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
    left.key.keysym.mod = KMOD_LSHIFT;
    // Shift is already up again when the frame ends, so a state read at the update would miss it.
    // The modifiers have to come from the mod field of each event.
    Frame({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT), left, KeyEvent(SDL_KEYUP, SDL_SCANCODE_LSHIFT),
           KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RIGHT)});

    const auto& typed = keyboard().typedThisFrame();
    ASSERT_EQ(typed.size(), 3u);
    EXPECT_TRUE(engine::HasModifier(typed[1].modifiers, engine::KeyModifiers::Shift));
    EXPECT_FALSE(engine::HasModifier(typed[1].modifiers, engine::KeyModifiers::Ctrl));
    EXPECT_EQ(typed[2].modifiers, engine::KeyModifiers::None);
}

TEST_F(PersonInputTest, TypedTextReachesTheKeyboardsTextInput) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "hé");
    Frame({text});

    ASSERT_EQ(keyboard().typedThisFrame().size(), 1u);
    EXPECT_EQ(keyboard().typedThisFrame()[0].text, "hé");
}

TEST_F(PersonInputTest, TheMouseIsInScreenPixelsFromTheBottomLeft) {
    Frame({MotionEvent(100, 50)});
    // x is 100 * 2 = 200; y is 720 - 50 * 2 = 620.
    EXPECT_EQ(mouse().position().ReadValue(), Vector2(200.0f, 620.0f));

    Frame({MotionEvent(110, 40, 10, -10), ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT)});
    EXPECT_EQ(mouse().delta().ReadValue(), Vector2(20.0f, 20.0f));
    EXPECT_TRUE(mouse().button(engine::MouseButton::Right).wasPressedThisFrame());

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -1.0f;
    Frame({wheel});
    // One notch of the wheel counts as 120, signed as in SDL: -1 gives -120.
    EXPECT_EQ(mouse().scroll().ReadValue(), Vector2(0.0f, -120.0f));
}

TEST_F(PersonInputTest, ALockedCursorMovesThePointerByTheMotionAlone) {
    Frame({MotionEvent(100, 50)});
    input_.SetRelativeMotion(true);
    Frame({MotionEvent(320, 180, 5, 10)});

    // The event's place of (320, 180) is ignored. Only (5, 10) counts, as (10, -20) in pixels, and
    // it is added to (200, 620).
    EXPECT_EQ(mouse().delta().ReadValue(), Vector2(10.0f, -20.0f));
    EXPECT_EQ(mouse().position().ReadValue(), Vector2(210.0f, 600.0f));
}

TEST_F(PersonInputTest, APointerWarpedByTheWindowMovesTheMouseByItsMotionOnly) {
    Frame({MotionEvent(100, 50)});
    Frame({MotionEvent(320, 180, 1, 0)});

    // The position follows the warp to (640, 360), but the delta is the reported 1 * 2 = 2, not
    // the jump of 440 pixels.
    EXPECT_EQ(mouse().position().ReadValue(), Vector2(640.0f, 360.0f));
    EXPECT_EQ(mouse().delta().ReadValue(), Vector2(2.0f, 0.0f));
}

TEST_F(PersonInputTest, TheMouseSdlMakesOfTouchesIsLeftOut) {
    Frame({MotionEvent(100, 50)});
    Frame({MotionEvent(300, 300, 0, 0, SDL_TOUCH_MOUSEID)});

    EXPECT_EQ(mouse().position().ReadValue(), Vector2(200.0f, 620.0f));
}

TEST_F(PersonInputTest, FingersAreTouchesInScreenPixelsWithTheSmallestFreeId) {
    Frame({FingerEvent(SDL_FINGERDOWN, 71, 0.25f, 0.75f), FingerEvent(SDL_FINGERDOWN, 72, 0.5f, 0.5f)});
    ASSERT_EQ(touchscreen().touches().size(), 2u);
    EXPECT_EQ(touchscreen().touches()[0].touchId(), 1);
    // x is 0.25 * 1280 = 320; y is (1 - 0.75) * 720 = 180.
    EXPECT_EQ(touchscreen().touches()[0].position().ReadValue(), Vector2(320.0f, 180.0f));
    EXPECT_EQ(touchscreen().touches()[1].touchId(), 2);

    Frame({FingerEvent(SDL_FINGERMOTION, 71, 0.5f, 0.75f), FingerEvent(SDL_FINGERUP, 71, 0.5f, 0.75f)});
    // A move and a lift in the same frame both count: the touch ends at its last place.
    EXPECT_EQ(touchscreen().touches()[0].phase(), TouchPhase::Ended);
    EXPECT_EQ(touchscreen().touches()[0].position().ReadValue(), Vector2(640.0f, 180.0f));

    // Finger 72 still holds id 2 and finger 71 has gone, so the new finger takes id 1. The search
    // also asks for Began, since the ended touch had the same id.
    Frame({FingerEvent(SDL_FINGERDOWN, 73, 0.0f, 1.0f)});
    const auto& touches = touchscreen().touches();
    const auto reused = std::find_if(touches.begin(), touches.end(), [](const engine::TouchControl& touch) {
        return touch.touchId() == 1 && touch.phase() == TouchPhase::Began;
    });
    EXPECT_NE(reused, touches.end());
}

TEST_F(PersonInputTest, ReleasingAllLetsGoOfKeysButtonsAndTouches) {
    Frame({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W), ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
           FingerEvent(SDL_FINGERDOWN, 71, 0.5f, 0.5f)});
    input_.ReleaseAll();
    // The release shows up with the next input update, so an empty frame has to follow.
    Frame({});

    EXPECT_TRUE(keyboard()[Key::W].wasReleasedThisFrame());
    EXPECT_TRUE(mouse().button(engine::MouseButton::Left).wasReleasedThisFrame());
    ASSERT_EQ(touchscreen().touches().size(), 1u);
    // Canceled rather than Ended, so a touch cut short can be told from a lifted finger.
    EXPECT_EQ(touchscreen().touches()[0].phase(), TouchPhase::Canceled);

    // A key let go of while away is pressed afresh when it comes down again.
    Frame({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W)});
    EXPECT_TRUE(keyboard()[Key::W].wasPressedThisFrame());
}

}  // namespace
