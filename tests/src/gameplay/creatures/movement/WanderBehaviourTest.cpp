/*
 * Runs a wandering creature around a centre point and checks how it picks targets, rests at them
 * and catches up with a centre that has moved far away. The fixture sets the behaviour's parts and
 * numbers while the creature is inactive and wakes it last, so the tests only need to step the
 * world. Targets are held as offsets from the centre, and the tests compare those offsets over
 * time to see when a new one was chosen.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "src/gameplay/creatures/movement/WanderBehaviour.h"
#include "src/player/framework/StateSelector.h"
#include "tests/src/gameplay/creatures/CreatureRig.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
using test::CreatureRig;
using test::ExpectNear;

// A wanderer on a circle of radius 3 around a centre (its parts set before it wakes), in frames of 0.1 s.
class WanderBehaviourTest : public testing::Test {
protected:
    WanderBehaviourTest() {
        centre->SetPosition({10, 0, 0});
        creature.object->SetActive(false);
        wander = creature.object->AddComponent<WanderBehaviour>();
        wander->body = creature.body;
        wander->centre = centre;
        wander->speed = 2;
        wander->radius = 3;
        wander->snapDistance = 8;
        wander->waitTime = 0.5f;
        creature.object->AddComponent<StateSelector>();
        creature.object->SetActive(true);
    }
    // Adds the offset to the centre's present position, so the result follows the centre when a
    // test moves it.
    Vector3 Target() const { return centre->position() + wander->targetOffset(); }

    test::EngineWorld world_{0.1};
    test::SaveStoreSandbox sandbox_;
    CreatureRig creature{"Wanderer"};
    Ref<Transform> centre = &GameObject::Create("Centre")->transform();
    Ref<WanderBehaviour> wander;
};

TEST_F(WanderBehaviourTest, StartsOnATargetAndWalksToTargetsOnTheCircleAtItsSpeed) {
    world_.Step();
    EXPECT_FLOAT_EQ(creature.mover->speed(), 2.0f);
    for (int target = 0; target < 4; ++target) {
        EXPECT_NEAR(wander->targetOffset().magnitude(), 3.0f, 1e-4f);
        EXPECT_FLOAT_EQ(wander->targetOffset().y, 0.0f);
        const Vector3 offset = wander->targetOffset();
        // Two points on the circle are at most 6 m apart, which is 3 s at speed 2; with the 0.5 s
        // rest, 5 s is enough for a new choice.
        world_.StepSeconds(5);
        EXPECT_NE(offset, wander->targetOffset()) << "rested and chose again";
    }
    EXPECT_LT(creature.rigidBody->linearVelocity().magnitude(), 2.01f);
}

TEST_F(WanderBehaviourTest, RestsTheWaitTimeAtATargetBeforeChoosingAnother) {
    // The creature needs to be moving before the loop below, which takes a low speed as arrival
    // and would end at once on a creature that has not set off.
    world_.Step(2);
    while (creature.rigidBody->linearVelocity().magnitude() > WanderBehaviour::kRestSpeed &&
           world_.clock().Now() < 10)
        world_.Step();
    const Vector3 offset = wander->targetOffset();
    ExpectNear(creature.object->transform().position(), Target(), 0.2f);
    // 0.3 s is still inside the 0.5 s rest, so the offset must hold; the next 0.3 s bring the
    // total to 0.6 s and past it.
    world_.StepSeconds(0.3);
    EXPECT_EQ(offset, wander->targetOffset());
    world_.StepSeconds(0.3);
    EXPECT_NE(offset, wander->targetOffset());
}

TEST_F(WanderBehaviourTest, ACentreMovedBeyondTheSnapDistancePutsTheCreatureOnItsTarget) {
    world_.Step(2);
    // A jump of 30 m is far beyond the snap distance of 8. Walking at speed 2 covers just 0.2 m in
    // a frame, so being within 0.3 m of the target one frame later can only come from the snap.
    centre->SetPosition({-20, 0, 0});
    world_.Step();
    ExpectNear(creature.object->transform().position(), Target(), 0.3f);
}

}  // namespace
}  // namespace brenloch
