/*
 * Queues a key press between frames and steps an EngineWorld twice, showing that each step runs an
 * input update: the press is new in the first and merely held in the second.
 */
#include <gtest/gtest.h>

#include "platform/input/devices/Keyboard.h"
#include "tests/platform/input/InputTestFixture.h"
#include "tests/support/EngineWorld.h"

using engine::InputEvent;
using engine::Key;
using engine::Keyboard;

TEST_F(InputTest, EveryFrameBeginsWithAnInputUpdate) {
    brenloch::test::EngineWorld world;
    engine::InputSystem::QueueEvent(InputEvent::KeyDown(Key::Space));

    world.Step();
    EXPECT_TRUE((*Keyboard::current())[Key::Space].wasPressedThisFrame());

    world.Step();
    EXPECT_TRUE((*Keyboard::current())[Key::Space].isPressed());
    EXPECT_FALSE((*Keyboard::current())[Key::Space].wasPressedThisFrame());
}
