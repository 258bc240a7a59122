/*
 * Gives input tests a clean input system and the helpers to drive and compare it. InputTest resets
 * the system around each test, and Frame queues events and runs one update, after which devices
 * and actions can be read. ExpectSameEvent and MoveBy help to compare and build events, and
 * CallbackLog gathers an action's callbacks between two calls of Take.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/input/actions/InputAction.h"
#include "tests/support/CallbackOwner.h"

// Fresh devices and no enabled actions for every test.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { engine::InputSystem::Reset(); }
    void TearDown() override { engine::InputSystem::Reset(); }

    // One input update with these events.
    static void Frame(std::initializer_list<engine::InputEvent> events = {}) {
        for (const auto& event : events) {
            engine::InputSystem::QueueEvent(event);
        }
        engine::InputSystem::Update();
    }
    // The mouse's first position only places the pointer; from there on its moves count.
    static void PlacePointerAtOrigin() { Frame({engine::InputEvent::MouseMove({0, 0})}); }
};

// Checks field by field, so a failure names the field that differs. Fields that mean nothing for
// the event's type are compared too and have to hold the same defaults on both sides.
inline void ExpectSameEvent(const engine::InputEvent& actual, const engine::InputEvent& expected) {
    EXPECT_EQ(actual.type, expected.type);
    EXPECT_EQ(actual.key, expected.key);
    EXPECT_EQ(actual.button, expected.button);
    EXPECT_FLOAT_EQ(actual.position.x, expected.position.x);
    EXPECT_FLOAT_EQ(actual.position.y, expected.position.y);
    EXPECT_EQ(actual.touchId, expected.touchId);
    EXPECT_EQ(actual.touchPhase, expected.touchPhase);
    EXPECT_EQ(actual.text, expected.text);
    EXPECT_EQ(actual.modifiers, expected.modifiers);
    EXPECT_EQ(actual.repeat, expected.repeat);
    EXPECT_EQ(actual.motion.has_value(), expected.motion.has_value());
    // The presence check above is not fatal, so both sides are tested before they are
    // dereferenced.
    if (actual.motion && expected.motion) {
        EXPECT_FLOAT_EQ(actual.motion->x, expected.motion->x);
        EXPECT_FLOAT_EQ(actual.motion->y, expected.motion->y);
    }
}

// A mouse move whose reported motion is `motion`.
inline engine::InputEvent MoveBy(engine::Vector2 position, engine::Vector2 motion) {
    engine::InputEvent event = engine::InputEvent::MouseMove(position);
    event.motion = motion;
    return event;
}

// Records the callbacks of an action as "started", "performed", "canceled".
class CallbackLog {
public:
    // The callbacks capture this log's address, so the log has to stay in place for as long as the
    // action may call them.
    explicit CallbackLog(engine::InputAction& action) {
        for (auto* event : {&action.started(), &action.performed(), &action.canceled()}) {
            event->Add(brenloch::test::CallbackOwner(),
                       [this](const engine::InputActionCallbackContext& context) { Record(context); });
        }
    }

    // Hands over the entries and leaves an empty list, so each Take shows only what came since the
    // one before.
    std::vector<std::string> Take() { return std::exchange(entries_, {}); }

private:
    void Record(const engine::InputActionCallbackContext& context) {
        entries_.push_back(context.started() ? "started" : context.performed() ? "performed" : "canceled");
    }

    std::vector<std::string> entries_;
};
