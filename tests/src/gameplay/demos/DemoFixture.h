#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/events/InputEvent.h"
#include "src/gameplay/demos/DemoTypes.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/ProjectPaths.h"

namespace brenloch::test {

// A fresh world with the game's demo types and the bundled input axes, fresh input devices, and
// helpers to press keys and count the copies of a template.
class DemoFixture : public testing::Test {
protected:
    explicit DemoFixture(double frameDelta = engine::VirtualClock::kDefaultFrameDelta) : world(frameDelta) {
        RegisterDemoTypes();
        engine::ContentFolder::Use(test::SourceDir() / "content");
    }
    ~DemoFixture() override { engine::ContentFolder::Use(previousContent_); }

    // One frame in which these keys go down (and up again at its end, so the next press counts).
    void PressKeys(std::initializer_list<engine::Key> keys) {
        for (const engine::Key key : keys)
            engine::InputSystem::QueueEvent(engine::InputEvent::KeyDown(key));
        world.Step();
        for (const engine::Key key : keys)
            engine::InputSystem::QueueEvent(engine::InputEvent::KeyUp(key));
    }

    // The live game objects named after a copy of `original`.
    static int CountCopies(const std::string& original) {
        int count = 0;
        for (const engine::GameObject* object : engine::World::Current().GameObjects()) {
            if (object->alive() && object->name() == original + "(Clone)")
                ++count;
        }
        return count;
    }

    std::filesystem::path previousContent_ = engine::ContentFolder::root();
    FreshInput freshInput;
    EngineWorld world;
};

}  // namespace brenloch::test
