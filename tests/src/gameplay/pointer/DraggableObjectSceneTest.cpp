/*
 * Loads a small scene from JSON and drags a crate in it with queued mouse events, so the
 * components, their fields and the input bindings are tested as scene data and not as objects
 * wired in code. World points are turned into screen positions through the scene's camera, and a
 * frame follows each event so that the drag sees them one at a time.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/events/InputEvent.h"
#include "platform/render/camera/Camera.h"
#include "tests/support/AuthoredScene.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch::test {
namespace {

// A camera 10 m behind a draggable crate, and the pointer drag on the mouse, as a level writes them.
TEST(DraggableObjectSceneTest, TheMouseDragsTheCrateAndItStaysWhereItIsLetGo) {
    FreshInput input;
    EngineWorld world;
    BundledContent content;
    AuthoredScene(
        {
            R"({"id": 1, "name": "Main Camera", "tag": "MainCamera",
            "transform": {"position": {"x": 0, "y": 0, "z": -10}}, "components": [{"type": "Camera"}]})",
            R"({"id": 2, "name": "Crate", "components": [{"type": "BoxCollider"}, {"type": "DraggableObject"}]})",
            R"({"id": 3, "name": "Drag", "components": [{"type": "PointerDrag", "fields": {
            "pressAction": {"name": "Press", "type": "Button", "bindings": ["<Mouse>/leftButton"]},
            "pointerPositionAction": {"name": "Point", "type": "Value", "bindings": ["<Mouse>/position"]}}}]})",
        })
        .Load();
    world.Step();
    const auto camera = engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
    const auto pointAt = [&](const engine::Vector3& at) {
        // The crate's centre is at z = 0, and so are the points used here; the drag plane passes
        // through it, so world and pointer positions match without correction.
        const engine::Vector3 screen = camera->WorldToScreenPoint(at);
        engine::InputSystem::QueueEvent(engine::InputEvent::MouseMove({screen.x, screen.y}));
        world.Step();
    };
    const auto button = [&](bool down) {
        engine::InputSystem::QueueEvent(down ? engine::InputEvent::MouseButtonDown(engine::MouseButton::Left)
                                             : engine::InputEvent::MouseButtonUp(engine::MouseButton::Left));
        world.Step();
    };
    const auto crate = engine::GameObject::Find("Crate");

    // The grab is 0.2 and 0.3 off the crate's centre, and that offset is kept: pointing at (2.2,
    // 1.3) puts the centre at (2, 1), and (3.2, 0.3) puts it at (3, 0).
    pointAt({0.2f, 0.3f, 0.0f});
    button(true);
    pointAt({2.2f, 1.3f, 0.0f});
    ExpectNear(crate->transform().position(), {2.0f, 1.0f, 0.0f});
    pointAt({3.2f, 0.3f, 0.0f});
    button(false);
    // Moving back to the origin after the release would pull the crate along if the drag had not
    // ended.
    pointAt({0.0f, 0.0f, 0.0f});

    ExpectNear(crate->transform().position(), {3.0f, 0.0f, 0.0f});
}

}  // namespace
}  // namespace brenloch::test
