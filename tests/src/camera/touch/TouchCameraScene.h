#pragma once

#include <filesystem>
#include <string>

#include "platform/core/app/Screen.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/GameObject.h"
#include "platform/input/events/InputReplay.h"
#include "platform/render/camera/Camera.h"
#include "src/camera/touch/TouchCameraController.h"
#include "src/camera/touch/TouchGestureReader.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/ProjectPaths.h"

namespace brenloch::test {

// A touch camera on a 1920 x 1080 screen reading the bundled input axes: an orthographic camera of size
// 5 at z = -10 looking along +z at the XY plane, or a perspective one 10 above the XZ ground looking
// straight down. Replays in the player's format drive it.
class TouchCameraScene {
public:
    enum class View { OrthographicXY, PerspectiveXZ };
    // Half the orthographic view's width in world units.
    static constexpr float kHalfWidth = 5.0f * 1920.0f / 1080.0f;

    explicit TouchCameraScene(View view = View::OrthographicXY) {
        engine::Screen::SetResolution(1920, 1080, engine::FullScreenMode::Windowed);
        engine::ContentFolder::Use(test::SourceDir() / "content");
        auto object = engine::GameObject::Create("TouchCamera");
        object->SetActive(false);
        camera = object->AddComponent<engine::Camera>();
        if (view == View::OrthographicXY) {
            camera->SetOrthographic(true);
            camera->SetOrthographicSize(5.0f);
            object->transform().SetPosition({0, 0, -10});
        } else {
            object->transform().SetPosition({0, 10, 0});
            object->transform().SetEulerAngles({90, 0, 0});
        }
        reader = object->AddComponent<TouchGestureReader>();
        controller = object->AddComponent<TouchCameraController>();
        if (view == View::PerspectiveXZ) {
            controller->planeAxes = PlaneAxes::XZ;
            controller->perspectiveZoomStyle = PerspectiveZoomStyle::Translation;
            controller->zoomMin = 5.0f;
            controller->zoomMax = 40.0f;
        }
    }
    ~TouchCameraScene() {
        engine::ContentFolder::Use(previousContent);
        engine::Screen::ResetState();
    }

    // Wakes the camera object (its settings made first) and runs its first frame.
    void Start() {
        controller->gameObject().SetActive(true);
        world.Step();
    }

    // Plays the replay for `frames` frames; its frame numbers count from the first of them.
    void Play(const std::string& text, int frames) {
        auto replay = engine::InputReplay::Parse(text, "camera.replay");
        for (int frame = 1; frame <= frames; ++frame) {
            replay.QueueDue(frame, world.clock().Now());
            world.Step();
        }
    }

    engine::Vector3 cameraPosition() const { return controller->transform().position(); }

    FreshInput input;
    EngineWorld world;
    std::filesystem::path previousContent = engine::ContentFolder::root();
    engine::Ref<engine::Camera> camera;
    engine::Ref<TouchGestureReader> reader;
    engine::Ref<TouchCameraController> controller;
};

}  // namespace brenloch::test
