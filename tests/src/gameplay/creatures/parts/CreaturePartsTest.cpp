/*
 * Exercises the parts a creature is built from: the mover that sets velocity and rotation, the
 * animator drivers that write parameters, and the navigation destination that hands a target to an
 * agent. Most tests of the first fixture call a part directly and read the rig's body, transform
 * or animator flags straight afterwards. The second fixture adds a floor and an agent, where a
 * target may have to wait for the agent and is then delivered as the world steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "src/gameplay/creatures/parts/CreatureAttackAnimator.h"
#include "src/gameplay/creatures/parts/CreatureBody.h"
#include "src/gameplay/creatures/parts/NavDestination.h"
#include "src/gameplay/creatures/parts/RigidbodyMover.h"
#include "tests/src/gameplay/creatures/CreatureRig.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/NavGround.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::NavMeshAgent;
using engine::Ref;
using engine::Vector3;
using test::CreatureRig;
using test::ExpectNear;

// Frames of 0.1 s.
class CreaturePartsTest : public testing::Test {
protected:
    test::EngineWorld world_{0.1};
};

TEST_F(CreaturePartsTest, MoveSetsTheWholeVelocityTowardTheTargetAtFullSpeed) {
    CreatureRig creature("Mover", {1, 2, 3});
    creature.mover->SetSpeed(4);
    struct Case {
        Vector3 offset;
        Vector3 velocity;
    };
    // Offsets of length 0.05 and 0.1 count as arrived and give zero velocity, while 0.2 already
    // gives the full speed of 4 with no slowing down near the target. For (3, 0, 4) the length is
    // 5, the direction (0.6, 0, 0.8), and times 4 that is (2.4, 0, 3.2).
    for (const Case& move : std::vector<Case>{{{0.05f, 0, 0}, {0, 0, 0}},
                                              {{0, 0.1f, 0}, {0, 0, 0}},
                                              {{0, 0.2f, 0}, {0, 4, 0}},
                                              {{0, 10, 0}, {0, 4, 0}},
                                              {{0, -3, 0}, {0, -4, 0}},
                                              {{3, 0, 4}, {2.4f, 0, 3.2f}},
                                              {{0, 0, 0}, {0, 0, 0}}}) {
        // Starting from a velocity that no case expects shows that Move overwrites all three
        // components, including y and including the cases that must come out as zero.
        creature.rigidBody->SetLinearVelocity({9, 9, 9});
        creature.mover->Move(Vector3{1, 2, 3} + move.offset);
        ExpectNear(creature.rigidBody->linearVelocity(), move.velocity);
    }
}

TEST_F(CreaturePartsTest, RotateTurnsTheMovedTransformByTheFrameShareOfTheTurn) {
    // Rotate scales the turn by the length of the current frame, so a frame of 0.1 s has to be
    // running first; at that length the whole turn is done in one call.
    world_.Step();
    CreatureRig creature("Turner");
    creature.mover->Rotate({1, 0, 0});
    ExpectNear(creature.object->transform().forward(), {1, 0, 0}, 1e-3f);

    CreatureRig slower("Slow turner");
    // A fifth of a quarter turn is 18 degrees, which puts forward near x 0.31 and z 0.95. The
    // loose bounds accept that but reject both no turn and a complete one.
    world_.StepFrameOf(0.02);
    slower.mover->Rotate({1, 0, 0});
    const Vector3 forward = slower.object->transform().forward();
    EXPECT_GT(forward.x, 0.1f);
    EXPECT_GT(forward.z, 0.5f) << "a fifth of the way at 0.02 s";
}

TEST_F(CreaturePartsTest, AnimatorsWriteTheirParameters) {
    CreatureRig creature("Animated");
    world_.Step();
    creature.driver->SetSpeed(2);
    EXPECT_GT(creature.Speed(), 0.0f);
    EXPECT_LT(creature.Speed(), 2.0f) << "damped over 0.2 s";
    // The world is not stepped between these calls: each one applies the damping for the same 0.1
    // s frame again, so 20 calls amount to 2 s against a damping time of 0.2 s.
    for (int frame = 0; frame < 20; ++frame)
        creature.driver->SetSpeed(2);
    EXPECT_NEAR(creature.Speed(), 2.0f, 0.05f);

    creature.driver->SetArrived(true);
    EXPECT_TRUE(creature.Flag(CreatureAnimator::kArrivedParameter));
    creature.driver->SetArrived(false);
    EXPECT_FALSE(creature.Flag(CreatureAnimator::kArrivedParameter));

    creature.driver->TriggerAttack();
    EXPECT_TRUE(creature.Flag(CreatureAttackAnimator::kAttackTrigger));
    // Checked before the end trigger is fired, to show that starting an attack does not set the
    // end trigger as well.
    EXPECT_FALSE(creature.Flag(CreatureAttackAnimator::kAttackEndTrigger));
    creature.driver->TriggerAttackEnd();
    EXPECT_TRUE(creature.Flag(CreatureAttackAnimator::kAttackEndTrigger));
}

TEST_F(CreaturePartsTest, MissingPartsAreLoggedOnceAndTheCallDoesNothing) {
    CreatureRig creature("Incomplete");
    creature.driver->animator = nullptr;
    creature.mover->rigidBody = nullptr;
    // Neither agent nor body is assigned to this destination, so it has two missing parts to
    // report.
    auto destination = creature.object->AddComponent<NavDestination>();
    for (int call = 0; call < 3; ++call) {
        creature.driver->SetSpeed(1);
        creature.driver->TriggerAttack();
        creature.mover->Move({5, 0, 0});
        destination->SetDestination({5, 0, 0});
        world_.Step();
    }
    EXPECT_FALSE(creature.Flag(CreatureAttackAnimator::kAttackTrigger));
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "'Incomplete' needs its animator set"));
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "'Incomplete' needs its rigidBody set"));
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "'Incomplete' needs its agent set"));
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "'Incomplete' needs its body set"));
    // Three rounds of calls still give four errors, one for each missing part. SetSpeed and
    // TriggerAttack both need the animator and share a single report.
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 4u);
}

// A creature on a 20 m floor with an agent and a navigation destination.
class NavDestinationTest : public CreaturePartsTest {
protected:
    // The creature is active while its parts are wired, so the wiring has to be complete before a
    // test takes its first step.
    NavDestinationTest() {
        test::NavGround::Floor("Floor", 0, 0, 20, 20);
        creature.rigidBody->SetIsKinematic(true);
        agent = creature.object->AddComponent<NavMeshAgent>();
        agent->SetAcceleration(50);
        destination = creature.object->AddComponent<NavDestination>();
        // The links run both ways: the destination knows the agent and the body, and the body in
        // turn knows the agent and the destination.
        destination->agent = agent;
        destination->body = creature.body;
        creature.body->agent = agent;
        creature.body->destination = destination;
    }

    CreatureRig creature{"Walker", {-5, 0, -5}};
    Ref<NavMeshAgent> agent;
    Ref<NavDestination> destination;
};

TEST_F(NavDestinationTest, AReadyAgentTakesTheTargetAtOnceAndItsSpeedReachesTheAnimator) {
    // One frame lets the agent settle on the floor. The assertion keeps this case apart from the
    // ones where the target has to wait.
    world_.Step();
    ASSERT_TRUE(agent->isOnNavMesh());
    destination->SetDestination({5, 0, -5});
    ExpectNear(agent->destination(), {5, 0, -5}, 0.01f);
    // The animator's speed is damped, so it takes a few frames to rise above 0.5 after the agent
    // sets off.
    world_.Step(5);
    EXPECT_GT(creature.Speed(), 0.5f);
}

TEST_F(NavDestinationTest, TheLastTargetWaitsUntilTheAgentIsEnabledOnTheMesh) {
    agent->SetEnabled(false);
    world_.Step();
    destination->SetDestination({5, 0, -5});
    // Replaces the waiting target rather than queueing behind it: once the agent is enabled, its
    // destination must be this second point.
    destination->SetDestination({-5, 0, 5});
    world_.Step(3);
    EXPECT_FALSE(agent->hasPath() || agent->pathPending());

    agent->SetEnabled(true);
    world_.Step();
    ExpectNear(agent->destination(), {-5, 0, 5}, 0.01f);
    EXPECT_TRUE(agent->hasPath() || agent->pathPending());
    // The walk is 10 m along z, so 6 s suffice for any average speed above about 1.7 m/s.
    world_.StepSeconds(6);
    ExpectNear(creature.object->transform().position(), {-5, 0, 5}, 0.3f);
}

TEST_F(NavDestinationTest, AnAgentOffTheMeshKeepsTheTargetWaitingUntilItIsPlaced) {
    world_.Step();
    agent->SetEnabled(false);
    // x = 40 lies well outside the floor, which ends at x = 10. The agent is off during the move,
    // so enabling it there leaves it without a mesh to stand on.
    creature.object->transform().SetPosition({40, 0, 0});
    agent->SetEnabled(true);
    ASSERT_FALSE(agent->isOnNavMesh());
    destination->SetDestination({5, 0, 5});
    world_.Step(2);
    EXPECT_FALSE(agent->hasPath() || agent->pathPending());

    // Warp puts the agent back on the mesh; the target is not set again, so the following step
    // must deliver the one that was kept.
    agent->Warp({0, 0, 0});
    world_.Step();
    ExpectNear(agent->destination(), {5, 0, 5}, 0.01f);
}

}  // namespace
}  // namespace brenloch
