#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/actions/InputActionAsset.h"
#include "platform/input/actions/InputActionReference.h"
#include "platform/input/events/InputEvent.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/render/camera/Camera.h"
#include "src/level/health/Health.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/camera/CameraLookInput.h"
#include "src/player/camera/CameraRig.h"
#include "src/player/input/InputReader.h"
#include "tests/src/camera/follow/CameraWorld.h"
#include "tests/src/player/input/PlayerInputFixture.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"

namespace brenloch::test::rig {

// The keys of the scripted timeline: W walks forward, L looks right, U and J look up and down, E turns.
inline constexpr engine::Key kWalk = engine::Key::W;
inline constexpr engine::Key kLookRight = engine::Key::L;
inline constexpr engine::Key kLookUp = engine::Key::U;
inline constexpr engine::Key kTurn = engine::Key::E;

// Frames of 0.05 s; a player at the origin whose input reader walks with W; a look input on L/K
// (horizontal), U/J (vertical) and E/Q (turn); a rig at the origin following the player with a pivot
// of its own. The rig's fields are set before it wakes.
class CameraRigTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.05;

    engine::Ref<CameraRig> MakeRig(const std::function<void(CameraRig&)>& setup = {}) {
        auto object = engine::GameObject::Create("Rig");
        object->SetActive(false);
        auto made = object->AddComponent<CameraRig>();
        made->lookInput = look;
        made->followTarget = &player->transform();
        made->pivot = &pivot->transform();
        made->minimumPitch = -40.0f;
        made->maximumPitch = 60.0f;
        if (setup)
            setup(*made);
        object->SetActive(true);
        return made;
    }

    void Face(float yawDegrees) { player->transform().SetEulerAngles({0.0f, yawDegrees, 0.0f}); }

    // One frame whose input update applies these events.
    void Frame(std::initializer_list<engine::InputEvent> events = {}) {
        for (const auto& event : events)
            engine::InputSystem::QueueEvent(event);
        world.Step();
    }
    // Frames covering `seconds`, returning the yaw after each.
    std::vector<float> Frames(double seconds, const CameraRig& rig) {
        std::vector<float> yaws;
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            Frame();
            yaws.push_back(rig.yaw());
        }
        return yaws;
    }

    engine::Ref<PlayerBody> MakePlayer() {
        auto object = engine::GameObject::Create("Player");
        object->SetActive(false);
        auto reader = object->AddComponent<InputReader>();
        const auto action = [this](const char* path) {
            return engine::InputActionProperty(engine::InputActionReference::Create(asset_, path));
        };
        reader->moveXAction = action("Player/MoveX");
        reader->moveYAction = action("Player/MoveY");
        reader->jumpAction = action("Player/Jump");
        reader->effectAction = action("Player/EffectAction");
        reader->throwAction = action("Player/Throw");
        reader->diveAction = action("Player/Dive");
        reader->dashAction = action("Player/Dash");
        reader->menuAction = action("Player/Menu");
        reader->interactAction = action("Player/Interact");
        reader->homingUseAction = action("Player/HomingUse");
        reader->swingAction = action("Player/Swing");
        auto body = object->AddComponent<PlayerBody>();
        body->inputReader = reader;
        // The parts the body itself needs; the body stays where the test puts it.
        body->rigidbody = object->AddComponent<engine::Rigidbody>();
        body->rigidbody->SetIsKinematic(true);
        body->health = object->AddComponent<Health>();
        body->playerCamera = engine::GameObject::Create("Player camera")->AddComponent<engine::Camera>();
        object->SetActive(true);
        return body;
    }

    engine::Ref<CameraLookInput> MakeLook() {
        auto object = engine::GameObject::Create("Look");
        object->SetActive(false);
        auto made = object->AddComponent<CameraLookInput>();
        made->horizontalLookAction = camera::KeyAxisAction("LookX", "<Keyboard>/k", "<Keyboard>/l");
        made->verticalLookAction = camera::KeyAxisAction("LookY", "<Keyboard>/j", "<Keyboard>/u");
        made->turnAction = camera::KeyAxisAction("Turn", "<Keyboard>/q", "<Keyboard>/e");
        object->SetActive(true);
        return made;
    }

    FreshInput freshInput;
    EngineWorld world{kFrame};

private:
    std::shared_ptr<engine::InputActionAsset> asset_ =
        engine::InputActionAsset::Parse(player_input::kActionsJson, "test");

protected:
    engine::Ref<PlayerBody> player = MakePlayer();
    engine::Ref<CameraLookInput> look = MakeLook();
    engine::Ref<engine::GameObject> pivot = engine::GameObject::Create("Pivot");
};

}  // namespace brenloch::test::rig
