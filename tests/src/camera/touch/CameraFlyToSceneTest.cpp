/*
 * Plays one tap against a scene written as JSON and checks that the camera ends up over the object
 * that was hit. The tap travels from the replay through the gesture reader to the camera
 * controller, whose ObjectTapped event calls the fly-to by method name. All of that wiring comes
 * from the scene data, so the test also covers loading the event's target and method.
 */
#include <gtest/gtest.h>

#include "platform/core/app/Screen.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/input/events/InputReplay.h"
#include "tests/support/AuthoredScene.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"

namespace brenloch {
namespace {

// The orthographic touch camera of the samples, 10 units tall on a 1920 x 1080 screen, whose taps fly it to
// what they hit; a crate 3 units right of the view's centre.
TEST(CameraFlyToSceneTest, ATapOnAnObjectFliesTheCameraToIt) {
    test::FreshInput input;
    test::EngineWorld world;
    test::BundledContent content;
    engine::Screen::SetResolution(1920, 1080, engine::FullScreenMode::Windowed);
    // The event's target is object 1 itself, the camera object, with the component picked by type
    // name. A duration of 0 makes the flight arrive in the call that starts it, so the three
    // frames played below are enough.
    test::AuthoredScene(
        {
            R"({"id": 1, "name": "Touch Camera", "transform": {"position": {"x": 0, "y": 0, "z": -10}},
            "components": [{"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 5}},
                           {"type": "TouchGestureReader"},
                           {"type": "TouchCameraController",
                            "fields": {"areaMin": {"x": -20, "y": -20}, "areaMax": {"x": 20, "y": 20},
                                       "ObjectTapped": [{"target": {"object": 1, "component": "CameraFlyTo"},
                                                         "method": "FlyToHit"}]}},
                           {"type": "CameraFlyTo", "fields": {"duration": 0}}]})",
            R"({"id": 2, "name": "Crate", "transform": {"position": {"x": 3, "y": 0, "z": 0}},
            "components": [{"type": "BoxCollider"}]})",
        })
        .Load();
    // Time for the loaded components to start before the first touch arrives.
    world.StepSeconds(0.6);

    // 3 units right of the centre: 3 x 108 pixels.
    auto replay = engine::InputReplay::Parse(
        "frame 1 touch 1 began 1284 540\nframe 2 touch 1 ended 1284 540\n", "tap.replay");
    for (int frame = 1; frame <= 3; ++frame) {
        replay.QueueDue(frame, world.clock().Now());
        world.Step();
    }

    const auto camera = engine::GameObject::Find("Touch Camera")->transform().position();
    // The crate's x and y become the camera's. The tolerance allows for the rounding in going from
    // pixels to world units.
    EXPECT_NEAR(camera.x, 3.0f, 1e-3f);
    EXPECT_NEAR(camera.y, 0.0f, 1e-3f);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
    engine::Screen::ResetState();
}

}  // namespace
}  // namespace brenloch
