/*
 * Feeds events to the keyboard, mouse and touchscreen and checks the state they show after each
 * Frame call, which counts as one input update. Flags such as wasPressedThisFrame come from
 * comparing an update with the one before, so many tests follow an event with an empty Frame to
 * see what lasts and what falls back. The devices are reached through their current() pointers,
 * which are null once a device is removed.
 */
#include <gtest/gtest.h>

#include "platform/input/devices/Keyboard.h"
#include "platform/input/devices/Mouse.h"
#include "platform/input/devices/Touchscreen.h"
#include "tests/platform/input/InputTestFixture.h"

using namespace engine;

using DevicesTest = InputTest;

TEST_F(DevicesTest, KeyFlagsCompareWithThePreviousUpdate) {
    // Taken once and read after each Frame, so the control has to be updated in place and not
    // replaced.
    const auto& space = (*Keyboard::current())[Key::Space];
    Frame({InputEvent::KeyDown(Key::Space)});
    EXPECT_TRUE(space.isPressed());
    EXPECT_TRUE(space.wasPressedThisFrame());
    EXPECT_TRUE(Keyboard::current()->anyKey().wasPressedThisFrame());

    // No event arrives, yet the key stays down. It was also down at the previous update, so the
    // pressed flag falls.
    Frame();
    EXPECT_TRUE(space.isPressed());
    EXPECT_FALSE(space.wasPressedThisFrame());

    Frame({InputEvent::KeyUp(Key::Space)});
    EXPECT_FALSE(space.isPressed());
    EXPECT_TRUE(space.wasReleasedThisFrame());
    EXPECT_FALSE(Keyboard::current()->anyKey().isPressed());

    Frame();
    EXPECT_FALSE(space.wasReleasedThisFrame());
}

TEST_F(DevicesTest, AKeyPressedAndReleasedInOneUpdateWasNeitherPressedNorReleased) {
    const auto& key = (*Keyboard::current())[Key::K];
    // The key is up before the update and up after it. The flags compare only those two states, so
    // a tap that fits inside one update leaves no trace in them.
    Frame({InputEvent::KeyDown(Key::K), InputEvent::KeyUp(Key::K)});
    EXPECT_FALSE(key.isPressed());
    EXPECT_FALSE(key.wasPressedThisFrame());
    EXPECT_FALSE(key.wasReleasedThisFrame());
}

TEST_F(DevicesTest, KeyNamesRoundTripForEveryKey) {
    // Starts at 1, so index 0 is not held to having a name. A key added without a name, or with
    // one that another key already answers to, fails here.
    for (int index = 1; index < KeyCount; ++index) {
        const auto key = static_cast<Key>(index);
        ASSERT_FALSE(KeyName(key).empty()) << index;
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    EXPECT_EQ(KeyFromName("space"), Key::Space);
    EXPECT_EQ(KeyFromName("1"), Key::Digit1);
    // Pins the number itself, so a change to the enum that shifts this key is noticed.
    EXPECT_EQ(static_cast<int>(Key::UpArrow), 63);
    EXPECT_FALSE(KeyFromName("none"));
    // A name has to match as a whole; starting with a known one is not enough.
    EXPECT_FALSE(KeyFromName("spacebar"));
}

TEST_F(DevicesTest, TheMousesFirstPositionMovesNothing) {
    // A window run's first motion reports where the pointer already was, far from the origin.
    Mouse& mouse = *Mouse::current();
    Frame({InputEvent::MouseMove({640, 360})});
    EXPECT_EQ(mouse.position().ReadValue(), Vector2(640, 360));
    EXPECT_EQ(mouse.delta().ReadValue(), Vector2(0, 0));
    // From the second position on there is something to compare with: (650 - 640, 355 - 360) gives
    // (10, -5).
    Frame({InputEvent::MouseMove({650, 355})});
    EXPECT_EQ(mouse.delta().ReadValue(), Vector2(10, -5));
}

TEST_F(DevicesTest, MouseDeltaAndScrollAddUpWithinAnUpdateAndResetOnTheNext) {
    Mouse& mouse = *Mouse::current();
    // Gives the mouse an earlier position. Without it the first move below would count as the
    // first position and add nothing to the delta.
    PlacePointerAtOrigin();
    // The moves add (10, 20) and then (5, -2), which makes (15, 18); the scrolls add 1 and 2.
    Frame({InputEvent::MouseMove({10, 20}), InputEvent::MouseMove({15, 18}), InputEvent::MouseScroll({0, 1}),
           InputEvent::MouseScroll({0, 2}), InputEvent::MouseButtonDown(MouseButton::Right)});
    EXPECT_EQ(mouse.position().ReadValue(), Vector2(15, 18));
    EXPECT_EQ(mouse.delta().ReadValue(), Vector2(15, 18));
    EXPECT_EQ(mouse.scroll().ReadValue(), Vector2(0, 3));
    EXPECT_TRUE(mouse.rightButton().wasPressedThisFrame());
    EXPECT_FALSE(mouse.leftButton().isPressed());

    // Position and held buttons last across updates, while delta and scroll cover one update only.
    Frame();
    EXPECT_EQ(mouse.position().ReadValue(), Vector2(15, 18));
    EXPECT_EQ(mouse.delta().ReadValue(), Vector2::zero());
    EXPECT_EQ(mouse.scroll().ReadValue(), Vector2::zero());
    EXPECT_TRUE(mouse.rightButton().isPressed());
    EXPECT_FALSE(mouse.rightButton().wasPressedThisFrame());
}

TEST_F(DevicesTest, TouchesGoThroughTheirPhases) {
    const Touchscreen& screen = *Touchscreen::current();
    Frame({InputEvent::Touch(4, TouchPhase::Began, {100, 100})});
    ASSERT_EQ(screen.touches().size(), 1u);
    EXPECT_EQ(screen.primaryTouch().touchId(), 4);
    EXPECT_EQ(screen.primaryTouch().phase(), TouchPhase::Began);
    EXPECT_TRUE(screen.primaryTouch().press().wasPressedThisFrame());

    // Touch 4 moves by (110 - 100, 95 - 100), which is (10, -5). Touch 7 begins while touch 4 is
    // still down, so it is listed second and does not become primary.
    Frame({InputEvent::Touch(4, TouchPhase::Moved, {110, 95}),
           InputEvent::Touch(7, TouchPhase::Began, {5, 5})});
    EXPECT_EQ(screen.primaryTouch().phase(), TouchPhase::Moved);
    EXPECT_EQ(screen.primaryTouch().delta().ReadValue(), Vector2(10, -5));
    ASSERT_EQ(screen.touches().size(), 2u);
    EXPECT_EQ(screen.touches()[1].phase(), TouchPhase::Began);

    // A touch that gets no event in an update turns Stationary, and its delta returns to zero.
    Frame();
    EXPECT_EQ(screen.primaryTouch().phase(), TouchPhase::Stationary);
    EXPECT_EQ(screen.primaryTouch().delta().ReadValue(), Vector2::zero());

    // An ended touch is kept for this one update so that its release can be read. The next update
    // drops it from the list.
    Frame({InputEvent::Touch(4, TouchPhase::Ended, {110, 95})});
    EXPECT_EQ(screen.primaryTouch().phase(), TouchPhase::Ended);
    EXPECT_TRUE(screen.primaryTouch().press().wasReleasedThisFrame());

    Frame();
    ASSERT_EQ(screen.touches().size(), 1u);
    EXPECT_EQ(screen.touches()[0].touchId(), 7);
    EXPECT_EQ(screen.primaryTouch().phase(), TouchPhase::None);

    // The remaining touch does not become primary; the next one to begin alone does.
    Frame({InputEvent::Touch(7, TouchPhase::Canceled, {5, 5})});
    Frame({InputEvent::Touch(9, TouchPhase::Began, {1, 2})});
    EXPECT_EQ(screen.primaryTouch().touchId(), 9);
}

TEST_F(DevicesTest, EventsForAnUnknownTouchAreIgnored) {
    // Only Began creates a touch, so Moved and Ended for an id that never began leave the list
    // empty.
    Frame({InputEvent::Touch(3, TouchPhase::Moved, {1, 1}), InputEvent::Touch(3, TouchPhase::Ended, {1, 1})});
    EXPECT_TRUE(Touchscreen::current()->touches().empty());
}

TEST_F(DevicesTest, RemovedDevicesAreAbsentAndTheirEventsIgnored) {
    InputSystem::RemoveDevice(*Keyboard::current());
    InputSystem::RemoveDevice(*Mouse::current());
    InputSystem::RemoveDevice(*Touchscreen::current());
    EXPECT_EQ(Keyboard::current(), nullptr);
    EXPECT_EQ(Mouse::current(), nullptr);
    EXPECT_EQ(Touchscreen::current(), nullptr);
    // The events arrive while the devices are absent. The press of A must not be kept and applied
    // to the keyboard added below.
    Frame({InputEvent::KeyDown(Key::A), InputEvent::MouseMove({1, 1}),
           InputEvent::Touch(1, TouchPhase::Began, {})});

    Keyboard& added = InputSystem::AddDevice<Keyboard>();
    EXPECT_EQ(Keyboard::current(), &added);
    EXPECT_FALSE(added[Key::A].isPressed());
}
