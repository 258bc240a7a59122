#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionProperty.h"
#include "platform/input/devices/ControlPath.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/ProjectPaths.h"

namespace brenloch::test::camera {

// A new game object at `position` carrying a T whose fields `setup` fills before the object wakes.
template <class T>
engine::Ref<T> MakeComponent(const std::string& name, const engine::Vector3& position,
                             const std::function<void(T&)>& setup = {}) {
    auto object = engine::GameObject::Create(name);
    object->SetActive(false);
    object->transform().SetPosition(position);
    auto component = object->template AddComponent<T>();
    if (setup) {
        setup(*component);
    }
    object->SetActive(true);
    return component;
}

// A float action from two keys: `positive` gives 1, `negative` -1, released 0.
inline engine::InputActionProperty KeyAxisAction(const char* name, const char* negative,
                                                 const char* positive) {
    const auto part = [](const char* partName, const char* path) {
        return engine::InputBinding::Part{partName, *engine::ControlPath::Parse(path)};
    };
    return engine::InputActionProperty(std::make_shared<engine::InputAction>(
        name, engine::InputActionType::Value,
        std::vector<engine::InputBinding>{engine::InputBinding::Composite(
            engine::CompositeType::Axis1D, {part("negative", negative), part("positive", positive)})}));
}

// A game object with no components of its own, e.g. something to follow.
inline engine::Ref<engine::GameObject> MakeObject(const std::string& name, const engine::Vector3& position) {
    auto object = engine::GameObject::Create(name);
    object->transform().SetPosition(position);
    return object;
}

// A fresh world at 60 frames per second with fresh input devices, and the bundled content's input axes
// (the names the free-fly camera reads are configured there).
class CameraTest : public ::testing::Test {
protected:
    CameraTest() { ResetInputWithBundledAxes(); }
    ~CameraTest() override { engine::ContentFolder::Use(previousContent_); }

    static void ResetInputWithBundledAxes() {
        engine::ContentFolder::Use(test::SourceDir() / "content");
        engine::InputSystem::Reset();
    }

    FreshInput freshInput;
    EngineWorld world;

private:
    std::filesystem::path previousContent_ = engine::ContentFolder::root();
};

}  // namespace brenloch::test::camera
