/*
 * Tests a creature that moves along a route of points and stops at each until a wait, damage, the
 * point's event or a finished production sends it on. The fixture lays a floor and builds the
 * route on an inactive creature; tests adjust the points and then call Start, which wakes the
 * creature and adds the selector. Movement then runs with the world's frames, while damage and
 * point events are raised directly by the test. The follower ends its own state after the last
 * point, and items thrown at a stop get their agents switched on when they land.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "src/gameplay/creatures/movement/PathFollowBehaviour.h"
#include "src/gameplay/movers/PathPoint.h"
#include "src/level/health/Health.h"
#include "src/player/framework/StateSelector.h"
#include "tests/src/gameplay/creatures/CreatureRig.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/NavGround.h"
#include "tests/support/VectorExpectations.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::NavMeshAgent;
using engine::Ref;
using engine::Vector3;
using test::CreatureRig;
using test::ExpectNear;

// A creature 1 m above a floor with a route of three points 2 m apart along x at speed 4; an item
// template (far off the mesh) that walks on the mesh. Frames of 0.05 s.
class PathFollowBehaviourTest : public testing::Test {
protected:
    // The creature stays inactive while its parts, route and item settings are filled in, so a
    // test can still change them before Start. Items appear at the creature's own transform, so
    // they come out wherever it stands at the time.
    PathFollowBehaviourTest() {
        test::NavGround::Floor("Floor", 0, 0, 20, 20);
        creature.object->SetActive(false);
        follower = creature.object->AddComponent<PathFollowBehaviour>();
        follower->SetAnimator(creature.animator);
        follower->speed = 4;
        for (float x : {2.0f, 4.0f, 6.0f}) {
            auto point = GameObject::Create("Point");
            point->transform().SetPosition({x, 1, 0});
            follower->points.push_back(point->AddComponent<PathPoint>());
        }
        health = creature.object->AddComponent<Health>();
        health->maximum = 100;
        follower->health = health;
        item->transform().SetPosition({100, 50, 100});
        item->AddComponent<NavMeshAgent>();
        follower->itemPrefabs.push_back(item);
        follower->itemSpawnPoint = &creature.object->transform();
        follower->itemsPerStop = 2;
    }
    // Returns the point itself, so that a test can set its flags before or during the run.
    PathPoint& Point(int index) { return *follower->points[static_cast<std::size_t>(index)]; }
    // Wakes the creature with its parts set and adds the selector over its state.
    void Start() {
        creature.object->SetActive(true);
        selector = creature.object->AddComponent<StateSelector>();
    }
    // The items made so far (their agents; the template's is not counted).
    std::vector<Ref<NavMeshAgent>> Items() const {
        std::vector<Ref<NavMeshAgent>> made;
        for (const Ref<NavMeshAgent>& agent : engine::Object::FindObjectsOfType<NavMeshAgent>(true)) {
            if (&agent->gameObject() != item.get())
                made.push_back(agent);
        }
        return made;
    }

    test::EngineWorld world_{0.05};
    test::SaveStoreSandbox sandbox_;
    CreatureRig creature{"Carrier", {0, 1, 0}};
    Ref<PathFollowBehaviour> follower;
    Ref<Health> health;
    Ref<GameObject> item = GameObject::Create("Item");
    Ref<StateSelector> selector;
};

// The first leg is 2 m at speed 4, so the creature arrives after 0.5 s and has 2.5 s left in which
// it must not move on. The index is already 1 while the current point is still the first: it names
// the next point to take. The state stays active, as waiting is not an end.
TEST_F(PathFollowBehaviourTest, APointWithoutWaitOrFlagsStopsTheFollowerForGood) {
    Start();
    world_.StepSeconds(3);
    EXPECT_EQ(follower->currentPoint(), &Point(0));
    EXPECT_TRUE(follower->hasArrived());
    ExpectNear(creature.object->transform().position(), {2, 1, 0}, 1e-3f);
    EXPECT_EQ(follower->index(), 1);
    EXPECT_EQ(selector->current(), follower);
}

TEST_F(PathFollowBehaviourTest, TimedStopsCarryTheFollowerToTheEndWhereItEndsItself) {
    // The expectations fit a wait counted from the start of a leg: 0.5 s of travel lie within the
    // 0.8 s, so the second leg starts at 0.8 s and the check at 1.0 s finds point 1. Counted from
    // arrival it would start at 1.3 s. The third leg starts at 1.6 s and the route ends at 2.4 s.
    for (int index = 0; index < 3; ++index)
        Point(index).waitTime = 0.8f;
    Start();
    world_.StepSeconds(1.0);
    EXPECT_EQ(follower->currentPoint(), &Point(1));
    world_.StepSeconds(2.0);
    ExpectNear(creature.object->transform().position(), {6, 1, 0}, 1e-3f);
    // A finished route refuses entry, so the selector cannot start it again and is left with no
    // state.
    EXPECT_FALSE(follower->CanEnter());
    EXPECT_EQ(selector->current(), nullptr);
}

// No frame passes between the damage and the check, so the move to the next point happens inside
// the TakeDamage call. The flag is read at that moment, which is why setting it after Start works.
TEST_F(PathFollowBehaviourTest, DamageAdvancesOnlyFromAPointThatSaysSo) {
    Point(1).advanceOnDamage = true;
    Start();
    world_.StepSeconds(1);
    health->TakeDamage(1, {});
    EXPECT_EQ(follower->currentPoint(), &Point(0)) << "the first point does not advance on damage";
    Point(0).advanceOnDamage = true;
    health->TakeDamage(1, {});
    EXPECT_EQ(follower->currentPoint(), &Point(1));
    world_.StepSeconds(1);
    health->TakeDamage(1, {});
    EXPECT_EQ(follower->currentPoint(), &Point(2));
    health->TakeDamage(1, {});
    EXPECT_EQ(follower->currentPoint(), &Point(2)) << "the last point has no flag";
}

TEST_F(PathFollowBehaviourTest, ThePointsEventAdvancesOnlyWithItsFlag) {
    Start();
    world_.Step();
    // The follower hooks its own callback into the point it is heading for; the step lets it do so
    // before the test calls it.
    ASSERT_TRUE(Point(0).entered);
    Point(0).entered();
    EXPECT_EQ(follower->currentPoint(), &Point(0));
    Point(0).advanceOnEvent = true;
    // With the flag set, the call moves the follower on and clears the callback it came through,
    // so a later event from this point cannot advance the route a second time.
    Point(0).entered();
    EXPECT_EQ(follower->currentPoint(), &Point(1));
    EXPECT_FALSE(Point(0).entered) << "the left point no longer calls the follower";
}

TEST_F(PathFollowBehaviourTest, AProducingStopProducesItsItemsOnceAndDropsThemToTheGround) {
    // A slow leg eases in so gently that the tick sees the arrival a frame before the tween completes.
    follower->speed = 0.5f;
    Point(0).produce = true;
    Start();
    // The leg takes 2 m / 0.5 = 4 s. The limit of 5 s keeps a follower that never arrives from
    // hanging the test, and the assertion after the loop reports it.
    while (!follower->hasArrived() && world_.clock().Now() < 5)
        world_.Step();
    ASSERT_TRUE(follower->hasArrived());
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_FALSE(Items()[0]->enabled()) << "its agent is off while it flies";
    world_.StepSeconds(0.4);
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_TRUE(Items()[0]->enabled()) << "landed";
    EXPECT_NEAR(Items()[0]->transform().position().y, 0.0f, 0.05f);

    // Long enough for the second item and for a repeated production to show up: a stop that
    // produced twice would leave four items, not two.
    world_.StepSeconds(6);
    EXPECT_EQ(Items().size(), 2u) << "one production of two items, however the arrival was noticed";
}

TEST_F(PathFollowBehaviourTest, AnItemWithNoGroundBelowStaysWhereItAppearedWithItsAgentOff) {
    // Moves the creature and its route off the floor. The points lie at z = 32, 34 and 36, so the
    // first leg is again 2 m and takes 0.5 s.
    creature.object->transform().SetPosition({30, 1, 30});
    for (int index = 0; index < 3; ++index)
        Point(index).transform().SetPosition({30, 1, 32.0f + 2.0f * index});
    Point(0).produce = true;
    Start();
    world_.StepSeconds(1);
    ASSERT_EQ(Items().size(), 2u) << "the next item follows at once";
    // With no ground to fall to, the items stay at the first stop (30, 1, 32), where they
    // appeared. There is no landing to wait for, so both exist within the second, and their agents
    // stay off.
    for (const Ref<NavMeshAgent>& agent : Items()) {
        EXPECT_FALSE(agent->enabled());
        ExpectNear(agent->transform().position(), {30, 1, 32}, 0.05f);
    }
}

// With no point to head for, the state must refuse entry instead of reading the first element of
// an empty list.
TEST_F(PathFollowBehaviourTest, AnEmptyRouteNeverEnters) {
    follower->points.clear();
    Start();
    world_.Step(3);
    EXPECT_EQ(selector->current(), nullptr);
}

}  // namespace
}  // namespace brenloch
