#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "platform/core/app/Screen.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/events/InputEvent.h"
#include "platform/render/camera/Camera.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/ProjectPaths.h"

namespace brenloch::test {

// A 1920 x 1080 screen, the bundled input axes, and a main orthographic camera 10 units above the
// origin looking straight down: a pixel row or column of 108 pixels spans one world unit, the screen's
// centre is above the origin, right is +x and up is +z.
class PointerWorld : public ::testing::Test {
protected:
    static constexpr float kPixelsPerUnit = 108.0f;
    static constexpr engine::Vector2 kCentre{960.0f, 540.0f};

    PointerWorld() : world(1.0 / 60.0) {
        engine::Screen::ResetState();
        engine::Screen::SetResolution(1920, 1080, engine::FullScreenMode::Windowed);
        engine::ContentFolder::Use(test::SourceDir() / "content");
        engine::InputSystem::Reset();
        cameraObject = engine::GameObject::Create("Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        cameraObject->transform().SetPosition({0.0f, 10.0f, 0.0f});
        cameraObject->transform().SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        machineObject = engine::GameObject::Create("Machine");
        machine = machineObject->AddComponent<engine::FsmComponent>();
    }
    ~PointerWorld() override {
        engine::ContentFolder::Use(previousContent_);
        engine::Screen::ResetState();
    }

    // The screen point above the world point (x, ?, z).
    static engine::Vector2 ScreenAbove(float x, float z) {
        return {kCentre.x + x * kPixelsPerUnit, kCentre.y + z * kPixelsPerUnit};
    }

    // A machine whose one state holds the action, started.
    template <class Action>
    Action& Run() {
        engine::FsmState& state = machine->fsm().AddState("Act");
        Action& action = state.AddAction<Action>();
        machine->fsm().SetStartState("Act");
        return action;
    }

    // One frame with these input events.
    void Frame(std::initializer_list<engine::InputEvent> events = {}) {
        for (const auto& event : events)
            engine::InputSystem::QueueEvent(event);
        world.Step();
    }
    void MoveMouse(engine::Vector2 position) { Frame({engine::InputEvent::MouseMove(position)}); }
    void PressMouse() { Frame({engine::InputEvent::MouseButtonDown(engine::MouseButton::Left)}); }
    void ReleaseMouse() { Frame({engine::InputEvent::MouseButtonUp(engine::MouseButton::Left)}); }

    FreshInput freshInput;
    EngineWorld world;
    engine::Ref<engine::GameObject> cameraObject;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> machineObject;
    engine::Ref<engine::FsmComponent> machine;

private:
    std::filesystem::path previousContent_ = engine::ContentFolder::root();
};

}  // namespace brenloch::test
