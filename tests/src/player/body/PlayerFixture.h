#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/CapsuleCollider.h"
#include "platform/render/camera/Camera.h"
#include "src/level/health/Health.h"
#include "src/player/body/AnimationEventRelay.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/body/GroundCheck.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/framework/StateSelector.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch::test {

// A player standing on a 20 m static ground whose top is at y = 0, stepped one fixed step per frame. The
// player object is built inactive: a test adds its own states and settings, then calls Wake().
class PlayerFixture : public ::testing::Test {
protected:
public:
    static constexpr float kStandingHeight = 1.0f;

protected:
    PlayerFixture() {
        auto ground = engine::GameObject::Create("Ground");
        ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});

        player->SetActive(false);
        player->transform().SetPosition({0.0f, kStandingHeight, 0.0f});
        rigidbody = player->AddComponent<engine::Rigidbody>();
        rigidbody->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        player->AddComponent<engine::CapsuleCollider>();
        groundCheck = player->AddComponent<GroundCheck>();
        groundCheck->offset = {0.0f, -0.5f, 0.0f};
        groundCheck->radius = 0.4f;
        groundCheck->distance = 0.2f;
        groundCheck->triggerHandling = engine::QueryTriggerInteraction::Ignore;
        health = player->AddComponent<Health>();
        camera = cameraObject->AddComponent<engine::Camera>();
    }

    // Adds the selector and the body (after the states) and wakes the player.
    void Wake() {
        selector = player->AddComponent<StateSelector>();
        body = player->AddComponent<PlayerBody>();
        body->rigidbody = rigidbody;
        body->groundCheck = groundCheck;
        body->playerCamera = camera;
        body->health = health;
        body->animationEventRelays = eventRelays;
        ConfigureBody();
        player->SetActive(true);
    }
    // Sets more of the body's parts before the player wakes.
    virtual void ConfigureBody() {}

    FreshInput freshInput;
    EngineWorld world{engine::Time::kDefaultFixedDeltaTime};
    SaveStoreSandbox sandbox;
    engine::Ref<engine::GameObject> player = engine::GameObject::Create("Player");
    engine::Ref<engine::GameObject> cameraObject = engine::GameObject::Create("Camera");
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<GroundCheck> groundCheck;
    engine::Ref<Health> health;
    engine::Ref<engine::Camera> camera;
    // Handed to the body when it wakes.
    std::vector<engine::Ref<AnimationEventRelay>> eventRelays;
    engine::Ref<StateSelector> selector;
    engine::Ref<PlayerBody> body;
};

}  // namespace brenloch::test
