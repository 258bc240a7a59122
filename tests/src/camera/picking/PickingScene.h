#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/colliders/BoxCollider.h"
#include "src/camera/picking/PickDragController.h"
#include "src/camera/touch/PickableItem.h"
#include "tests/src/camera/touch/TouchCameraScene.h"
#include "tests/support/CallbackOwner.h"

namespace brenloch::test {

// The orthographic touch camera over the XY plane (108 pixels a unit, the origin at the screen centre)
// with pickable boxes on the plane; every picking event becomes a line such as "selected A".
class PickingScene : public TouchCameraScene {
public:
    PickingScene() { Start(); }

    engine::Ref<PickableItem> Item(const std::string& name, const engine::Vector3& position) {
        auto object = engine::GameObject::Create(name);
        object->transform().SetPosition(position);
        object->AddComponent<engine::BoxCollider>();
        auto item = object->AddComponent<PickableItem>();
        if (picker == nullptr) {
            picker = controller->GetComponent<PickDragController>();
            Listen();
            world.Step();
        }
        return item;
    }

    static std::string ScreenOf(float x, float y) {
        return std::to_string(960 + std::lround(x * 108)) + " " + std::to_string(540 + std::lround(y * 108));
    }

    // A quick tap on the world point (x, y) with a touch of its own.
    void Tap(float x, float y) {
        const std::string at = ScreenOf(x, y);
        const std::string id = std::to_string(++touch_);
        Play("frame 1 touch " + id + " began " + at + "\nframe 2 touch " + id + " ended " + at + "\n", 3);
    }

    // A press on (x, y) that moves to (toX, toY) over `steps` frames and lifts.
    void Drag(float x, float y, float toX, float toY, int steps = 6) {
        const std::string id = std::to_string(++touch_);
        std::string replay = "frame 1 touch " + id + " began " + ScreenOf(x, y) + "\n";
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            replay += "frame " + std::to_string(2 + step) + " touch " + id + " moved " +
                      ScreenOf(x + (toX - x) * t, y + (toY - y) * t) + "\n";
        }
        replay +=
            "frame " + std::to_string(4 + steps) + " touch " + id + " ended " + ScreenOf(toX, toY) + "\n";
        Play(replay, steps + 6);
    }

    engine::Ref<PickDragController> picker;
    std::vector<std::string> lines;

private:
    void Listen() {
        auto name = [](const engine::Ref<engine::Transform>& transform) {
            return transform != nullptr ? transform->gameObject().name() : std::string("none");
        };
        picker->ItemSelected.AddListener(
            brenloch::test::CallbackOwner(),
            [this, name](engine::Ref<engine::Transform> t) { lines.push_back("selected " + name(t)); });
        picker->ItemDeselected.AddListener(
            brenloch::test::CallbackOwner(),
            [this, name](engine::Ref<engine::Transform> t) { lines.push_back("deselected " + name(t)); });
        picker->ItemDragBegan.AddListener(
            brenloch::test::CallbackOwner(),
            [this, name](engine::Ref<engine::Transform> t) { lines.push_back("began " + name(t)); });
        picker->ItemDragEnded.AddListener(brenloch::test::CallbackOwner(),
                                          [this, name](engine::Vector3, engine::Ref<engine::Transform> t) {
                                              lines.push_back("ended " + name(t));
                                          });
    }

    int touch_ = 0;
};

}  // namespace brenloch::test
