#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/render/camera/Camera.h"
#include "src/gameplay/creatures/chase/ChaseBehaviour.h"
#include "src/gameplay/creatures/parts/CreatureBody.h"
#include "src/gameplay/creatures/parts/NavDestination.h"
#include "src/level/health/Health.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/framework/StateSelector.h"
#include "tests/src/gameplay/creatures/CreatureRig.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch::test {

inline constexpr const char* kChasePlayerTag = "Player";

// A chaser at the origin (detection radius 10, attack range 2, an attack every second) and players to
// hunt; frames of 0.1 s.
class ChaseFixture : public testing::Test {
protected:
    engine::Ref<PlayerBody> Player(const engine::Vector3& at) {
        auto object = engine::GameObject::Create("Player");
        object->SetActive(false);
        object->SetTag(kChasePlayerTag);
        object->transform().SetPosition(at);
        auto player = object->AddComponent<PlayerBody>();
        player->rigidbody = object->AddComponent<engine::Rigidbody>();
        player->rigidbody->SetIsKinematic(true);
        player->health = object->AddComponent<Health>();
        player->health->maximum = 3;
        player->playerCamera = engine::GameObject::Create("PlayerCamera")->AddComponent<engine::Camera>();
        object->SetActive(true);
        return player;
    }

    // The chaser on a creature rig with an agent and its navigation destination; the selector comes last.
    template <class Behaviour>
    engine::Ref<Behaviour> Creature() {
        rig_ = std::make_unique<CreatureRig>("Creature");
        CreatureBody& parts = *rig_->body;
        parts.agent = rig_->object->AddComponent<engine::NavMeshAgent>();
        parts.destination = rig_->object->AddComponent<NavDestination>();
        parts.destination->agent = parts.agent;
        parts.destination->body = rig_->body;
        auto chase = rig_->object->AddComponent<Behaviour>();
        chase->body = rig_->body;
        chase->targetTags = {kChasePlayerTag};
        chase->detectionRadius = 10.0f;
        chase->attackRange = 2.0f;
        chase->attackInterval = 1.0f;
        rig_->object->AddComponent<StateSelector>();
        return chase;
    }

    // Steps until the chaser has its candidates.
    void ReadyUp(const ChaseBehaviour& chase) {
        for (int frame = 0; frame < 10 && !chase.isReady(); ++frame)
            world_.Step();
        ASSERT_TRUE(chase.isReady());
    }

    // Steps `seconds` and notes the time of every frame in which the trigger was set (then resets it).
    std::vector<float> TriggerTimes(const char* trigger, double seconds) {
        std::vector<float> times;
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-6) {
            world_.Step();
            if (rig_->animator->GetBool(trigger)) {
                times.push_back(engine::Time::time());
                rig_->animator->ResetTrigger(trigger);
            }
        }
        return times;
    }

    EngineWorld world_{0.1};
    SaveStoreSandbox sandbox_;
    std::unique_ptr<CreatureRig> rig_;
};

}  // namespace brenloch::test
