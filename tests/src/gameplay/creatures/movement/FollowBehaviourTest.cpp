/*
 * Tests a creature that follows a marked ball: it walks up to it, is placed on it when left too
 * far behind, and gives up when the ball leaves the watched radius. The fixture assembles the
 * follower while its object is inactive and adds the state selector last, then activates it. From
 * there each world step lets the selector decide whether the follow state may enter, stay or end,
 * and the tests read the selector's current state, the position and the arrived flag.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "src/gameplay/creatures/movement/FollowBehaviour.h"
#include "src/gameplay/creatures/movement/FollowTarget.h"
#include "src/gameplay/creatures/parts/CreatureAnimator.h"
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
using test::CreatureRig;
using test::ExpectNear;

// A follower at the origin watching a radius of 30 around it (its parts set before it wakes); a
// followable ball, in frames of 0.05 s.
class FollowBehaviourTest : public testing::Test {
protected:
    // The object is switched off before the component is added and on again once the body, centre
    // and radius are set, so the behaviour does not wake half assembled. The radius of 30 leaves
    // room for a ball at 24 to be detected and still be far enough for the jump. The detection
    // centre is an object of its own, so the radius stays around the origin when the creature
    // walks.
    FollowBehaviourTest() {
        detection->transform().SetPosition({0, 0, 0});
        creature.mover->SetSpeed(3);
        creature.object->SetActive(false);
        follow = creature.object->AddComponent<FollowBehaviour>();
        follow->body = creature.body;
        follow->detectionCentre = &detection->transform();
        follow->radius = 30;
        ball->AddComponent<engine::SphereCollider>();
        ball->AddComponent<FollowTarget>();
        selector = creature.object->AddComponent<StateSelector>();
        creature.object->SetActive(true);
    }
    Vector3 CreatureAt() const { return creature.object->transform().position(); }

    // Declared before the objects below, whose initialisers already create them in this world.
    test::EngineWorld world_{0.05};
    test::SaveStoreSandbox sandbox_;
    Ref<GameObject> detection = GameObject::Create("Detection");
    CreatureRig creature{"Follower"};
    Ref<FollowBehaviour> follow;
    Ref<GameObject> ball = GameObject::Create("Ball");
    Ref<StateSelector> selector;
};

TEST_F(FollowBehaviourTest, AFollowerLeftTwentyFourBehindIsPutOnItsTargetAndOneCloserWalks) {
    struct Case {
        float distance;
        bool teleports;
    };
    // The limit belongs to the jump: 24.0 is moved at once, 23.9 walks. The jump comes first, so
    // the walking rows also show that the arrived flag it set is taken back.
    for (const Case& left : std::vector<Case>{{24.0f, true}, {23.9f, false}, {5.0f, false}}) {
        // The row before may have left the creature elsewhere, at x = 24 after the jump, and the
        // distance is meant from the origin.
        creature.object->transform().SetPosition({0, 0, 0});
        ball->transform().SetPosition({left.distance, 0, 0});
        world_.Step();
        ASSERT_EQ(selector->current(), follow);
        if (left.teleports) {
            ExpectNear(CreatureAt(), {left.distance, 0, 0}, 0.01f);
            EXPECT_TRUE(creature.Flag(CreatureAnimator::kArrivedParameter));
        } else {
            // One frame of 0.05 s at speed 3 covers 0.15 m, so a position below 1 can only be a
            // walk.
            EXPECT_LT(CreatureAt().x, 1.0f) << left.distance;
            ExpectNear(creature.rigidBody->linearVelocity(), {3, 0, 0}, 0.01f);
            EXPECT_FALSE(creature.Flag(CreatureAnimator::kArrivedParameter));
        }
    }
}

TEST_F(FollowBehaviourTest, WalksUpToTheTargetAndStandsThereArrived) {
    ball->transform().SetPosition({3, 0, 0});
    // The 3 m take about 1 s at speed 3; the second half of the time checks that the creature
    // stays there and does not run past.
    world_.StepSeconds(2);
    ExpectNear(CreatureAt(), {3, 0, 0}, 0.2f);
    EXPECT_TRUE(creature.Flag(CreatureAnimator::kArrivedParameter));
    EXPECT_GT(creature.object->transform().forward().x, 0.5f) << "turned toward the walk";
}

// Losing the target and leaving the state are two steps. The target is already null one frame
// after the ball jumps to 50, beyond the radius of 30, but the state holds until the guard time
// has passed, which it has 0.15 s after the move.
TEST_F(FollowBehaviourTest, ATargetLeavingTheRadiusEndsTheFollowOnlyAfterTheGuardTime) {
    ball->transform().SetPosition({5, 0, 0});
    world_.Step();
    ASSERT_EQ(selector->current(), follow);
    ball->transform().SetPosition({50, 0, 0});
    world_.Step();
    EXPECT_EQ(selector->current(), follow) << "0.05 s after entering the end is ignored";
    EXPECT_EQ(follow->target(), nullptr);
    world_.StepSeconds(0.1);
    EXPECT_NE(selector->current(), follow);
    EXPECT_FALSE(creature.Flag(CreatureAnimator::kArrivedParameter));
    world_.Step(3);
    EXPECT_EQ(selector->current(), nullptr) << "no target within the radius: it cannot enter";
}

TEST_F(FollowBehaviourTest, OnlyMarkedObjectsAreFollowed) {
    // Has a collider well inside the radius but no FollowTarget, while the marked ball waits at
    // 40, outside it. Neither may start the follow state.
    auto plain = GameObject::Create("Plain");
    plain->AddComponent<engine::SphereCollider>();
    plain->transform().SetPosition({2, 0, 0});
    ball->transform().SetPosition({40, 0, 0});
    world_.Step(2);
    EXPECT_EQ(selector->current(), nullptr);
}

}  // namespace
}  // namespace brenloch
