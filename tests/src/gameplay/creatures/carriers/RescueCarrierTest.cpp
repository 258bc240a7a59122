/*
 * Tests the carrier that fetches a player out of the water, in two stages. The watch tests have no
 * selector, so they see only whether a rescue is needed and no carry begins. The carry test adds a
 * StateSelector and follows one rescue along the clock, from the loss of control through the lift
 * to the return, checking at each stop what the carry has changed on the player and what it has
 * put back.
 */
#include <gtest/gtest.h>

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "src/gameplay/creatures/carriers/RescueCarrier.h"
#include "src/level/health/Health.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/framework/StateSelector.h"
#include "tests/src/gameplay/creatures/CreatureRig.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Stands in for the player's own movement, which the carry switches off.
class RescueCarrierMovementStub : public engine::MonoBehaviour {};

// A player at (5, 0, 0) under a level root, with its spawn at the origin, and a carrier whose pickup point is
// 2 m above the player; 0.05 s frames.
class RescueCarrierTest : public testing::Test {
protected:
    RescueCarrierTest() {
        auto player = GameObject::Create("Player");
        player->SetActive(false);
        // The level root gives the player a parent other than none, so the carry test can tell
        // whether the original parent is restored.
        player->transform().SetParent(&level_->transform(), false);
        player->transform().SetPosition({5, 0, 0});
        player_ = player->AddComponent<PlayerBody>();
        player_->health = player->AddComponent<Health>();
        player_->health->maximum = 4;
        player_->health->SetCurrent(4);
        player_->rigidbody = player->AddComponent<engine::Rigidbody>();
        player_->animatorRelay = player->AddComponent<AnimatorRelay>();
        player_->movementBehaviour = player->AddComponent<RescueCarrierMovementStub>();
        PlayerBody::SetInstance(player_);

        // A kinematic body is not moved by forces, so the carrier's path depends only on what its
        // own code does.
        rig_.rigidBody->SetIsKinematic(true);
        carrier_ = carrierObject_->AddComponent<RescueCarrier>();
        carrier_->body = rig_.body;
        carrier_->player = player_;
        carrier_->pickupPoint = &GameObject::Create("Pickup")->transform();
        carrier_->pickupPoint->SetPosition({5, 2, 0});
    }

    // Times are absolute on the engine's clock: StepTo(1.5) after StepTo(0.9) runs about 0.6 s,
    // not 1.5 s.
    void StepTo(double seconds) {
        while (engine::Time::time() < seconds)
            world_.Step();
    }

    // The world comes first because the initialisers below create objects, and the rig is placed
    // at a height of 20 before its object is taken from it.
    test::EngineWorld world_{0.05};
    test::SaveStoreSandbox sandbox_;
    Ref<GameObject> level_ = GameObject::Create("Level");
    test::CreatureRig rig_{"Carrier", {0, 20, 0}};
    Ref<GameObject> carrierObject_ = rig_.object;
    Ref<PlayerBody> player_;
    Ref<RescueCarrier> carrier_;
};

struct RescueWatchCase {
    // The text also becomes the test's name suffix, so it may hold only letters, digits and
    // underscores.
    const char* what;
    bool deadAtOneSecond;
    bool neededAfter;
};

class RescueWatchTest : public RescueCarrierTest, public testing::WithParamInterface<RescueWatchCase> {};

TEST_P(RescueWatchTest, NeedsALivePlayerAfterASecondInTheWater) {
    player_->SetWaterEntered(true);
    // Just short of the full second, the carrier must not react yet.
    StepTo(0.9);
    EXPECT_FALSE(carrier_->needed());
    // Death comes after the player entered the water but before the second is up, so the case
    // shows that being alive at the start is not enough.
    if (GetParam().deadAtOneSecond)
        player_->health->Die();
    StepTo(1.5);
    EXPECT_EQ(carrier_->needed(), GetParam().neededAfter);
    // Deciding on a rescue does not clear the flag; in the carry test it is down again once the
    // player has been brought back.
    EXPECT_TRUE(player_->waterEntered()) << "the flag stays raised";
}

INSTANTIATE_TEST_SUITE_P(PlayerStates, RescueWatchTest,
                         testing::Values(RescueWatchCase{"Alive", false, true},
                                         RescueWatchCase{"Dead", true, false}),
                         [](const testing::TestParamInfo<RescueWatchCase>& info) { return info.param.what; });

TEST_F(RescueCarrierTest, TheCarryBringsThePlayerHomeAndHealsOneWhoDiedOnTheWay) {
    // With a selector present, a needed rescue turns into the running state, which the watch tests
    // leave out.
    auto selector = carrierObject_->AddComponent<StateSelector>();
    player_->SetWaterEntered(true);
    // The wait of a second is over by 1.2 s, and the player's movement is off before the lift
    // begins.
    StepTo(1.2);
    ASSERT_EQ(selector->current(), carrier_);
    EXPECT_FALSE(player_->movementBehaviour->enabled());
    StepTo(1.4);
    // While the body is kinematic, physics does not pull the player away from the carrier.
    EXPECT_TRUE(player_->rigidbody->isKinematic());
    StepTo(3.0);
    EXPECT_EQ(player_->transform().parent(), &carrierObject_->transform()) << "lifted";
    // The player dies when already lifted, so the carry is under way and has to finish with a dead
    // passenger.
    player_->health->Die();
    StepTo(7.5);
    // From here on, what the carry changed must be undone: parent, physics, movement and the water
    // flag.
    EXPECT_EQ(player_->transform().parent(), &level_->transform());
    EXPECT_FALSE(player_->rigidbody->isKinematic());
    EXPECT_TRUE(player_->movementBehaviour->enabled());
    EXPECT_FALSE(player_->waterEntered());
    EXPECT_FALSE(carrier_->needed());
    EXPECT_FALSE(player_->health->isDead());
    // Health is back at the full 4, the maximum set in the fixture, and not merely above zero.
    EXPECT_EQ(player_->health->current(), 4);
    // 2 m below the carrier at 3 m.
    test::ExpectNear(player_->transform().position(), {0, 1, 0}, 1e-3f);
    EXPECT_EQ(selector->current(), nullptr) << "the carry ended the state";
}

}  // namespace
}  // namespace brenloch
