/*
 * Tests a creature that walks between waypoints, notices a target near and in front of it, runs up
 * to it and reacts. The fixture creates the world first, then the creature, the wander component
 * and a target parked 50 m away, out of notice. Tests move the target or add waypoints, step the
 * world in frames of 0.1 s, and read the state from the component, the creature's position and the
 * animator. A noticed target is remembered between frames, so tests that place it several times
 * have to mind the order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeInfo.h"
#include "src/gameplay/creatures/movement/CreatureWander.h"
#include "tests/src/gameplay/creatures/CreatureRig.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
using test::CreatureRig;
using test::ExpectNear;

// A wanderer at the origin facing +z and its target, in frames of 0.1 s.
class CreatureWanderTest : public testing::Test {
protected:
    // The fixed seed makes the waypoint picks and idle rolls the same on each run. At z = 50 the
    // target is far beyond the notice distance of 10, so a test that leaves it there sees plain
    // wandering.
    CreatureWanderTest() {
        engine::Random::InitState(7);
        wander = creature.object->AddComponent<CreatureWander>();
        wander->target = target;
        target->SetPosition({0, 0, 50});
    }
    // Appends to the route, so the order of calls gives the indices that waypointIndex reports.
    Ref<Transform> Waypoint(const Vector3& position) {
        auto point = GameObject::Create("Waypoint");
        point->transform().SetPosition(position);
        wander->waypoints.push_back(&point->transform());
        return &point->transform();
    }
    Vector3 CreatureAt() const { return creature.object->transform().position(); }
    // Reads whether the trigger is still set, not when it was set; to see a second one, a test
    // must reset the first.
    bool Triggered(const char* trigger) const { return creature.Flag(trigger); }

    // Declared first because the creature and the target below are created in this world.
    test::EngineWorld world_{0.1};
    CreatureRig creature{"Deer"};
    Ref<CreatureWander> wander;
    Ref<Transform> target = &GameObject::Create("Target")->transform();
};

TEST_F(CreatureWanderTest, NoticesATargetNearAndInFrontOnly) {
    struct Case {
        Vector3 at;
        bool noticed;
    };
    // The point (3, 0, 3) is 45 degrees to the side and 4.2 m away and is noticed; (5, 0, 0), at
    // 90 degrees, is not. Straight ahead, 9.9 is inside the distance and 10.5 outside.
    for (const Case& placed : std::vector<Case>{{{0, 0, 5}, true},
                                                {{3, 0, 3}, true},
                                                {{0, 0, -5}, false},
                                                {{5, 0, 0}, false},
                                                {{0, 0, 10.5f}, false},
                                                {{0, 0, 9.9f}, true}}) {
        creature.object->transform().SetPosition({0, 0, 0});
        creature.object->transform().SetRotation(engine::Quaternion::identity());
        // The step with the target far away makes the creature forget it. Without it, the target
        // noticed at (3, 0, 3) would still be held when the next row puts it behind.
        target->SetPosition({0, 0, 50});
        world_.Step();
        ASSERT_FALSE(wander->hasNoticed());
        target->SetPosition(placed.at);
        world_.Step();
        EXPECT_EQ(wander->hasNoticed(), placed.noticed) << placed.at.x << " " << placed.at.z;
    }
}

TEST_F(CreatureWanderTest, ANoticedTargetStaysNoticedBehindTheCreatureUntilBeyondTheNoticeDistance) {
    target->SetPosition({0, 0, 6});
    world_.Step();
    ASSERT_TRUE(wander->hasNoticed());
    // Turning the creature puts the target at its back, where a first look would fail, so a true
    // result has to come from the earlier notice.
    creature.object->transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    world_.Step();
    EXPECT_TRUE(wander->hasNoticed()) << "held while turned away";
    target->SetPosition({0, 0, CreatureAt().z - 9});
    world_.Step();
    EXPECT_TRUE(wander->hasNoticed());
    // Placed relative to the creature, which moves between steps. Even if it first runs 0.4 m
    // closer, 10.1 m remain, still beyond the limit of 10.
    target->SetPosition({0, 0, CreatureAt().z - 10.5f});
    world_.Step();
    EXPECT_FALSE(wander->hasNoticed()) << "dropped beyond 10";
}

// The target is 6 m away and the reach is 2 m, so 4 m are left to run: about 1 s at speed 4, or
// 0.4 m per frame.
TEST_F(CreatureWanderTest, RunsToANoticedTargetAndReactsOncePerSecondWithinReach) {
    target->SetPosition({0, 0, 6});
    world_.Step();
    EXPECT_NEAR(CreatureAt().z, 0.4f, 1e-3f) << "run speed 4";
    EXPECT_FLOAT_EQ(creature.Speed(), 4.0f);
    world_.StepSeconds(1.05);
    ASSERT_TRUE(wander->isReacting());
    EXPECT_TRUE(Triggered(CreatureWander::kReactTrigger));
    const Vector3 reactedAt = CreatureAt();
    EXPECT_LE(Vector3::Distance(reactedAt, target->position()), 2.0f);

    // Cleared by hand so that the next check sees a new reaction and not the old one. After 0.85 s
    // the 1 s lock still holds; after another 0.3 s, 1.15 s in all, it has run out.
    creature.animator->ResetTrigger(CreatureWander::kReactTrigger);
    world_.StepSeconds(0.85);
    EXPECT_FALSE(Triggered(CreatureWander::kReactTrigger)) << "locked for 1 s";
    ExpectNear(CreatureAt(), reactedAt, 1e-5f);
    EXPECT_FLOAT_EQ(creature.Speed(), 4.0f) << "only moving writes the speed";
    world_.StepSeconds(0.3);
    EXPECT_TRUE(Triggered(CreatureWander::kReactTrigger)) << "reacts again while the target stays";
}

// No frame is stepped here, so the reaction must come from the two reflected calls. The lookup is
// by string, so renaming either method breaks the callers that use its name. The 1.0 passed equals
// the target's distance.
TEST_F(CreatureWanderTest, ScenesAndAnimationEventsCallTheSightAndApproachStepsByName) {
    target->SetPosition({0, 0, 1});
    const engine::MethodInfo* sight = wander->type().FindMethod("CanSeeTarget");
    const engine::MethodInfo* approach = wander->type().FindMethod("ApproachOrReact");
    ASSERT_NE(sight, nullptr);
    ASSERT_NE(approach, nullptr);
    sight->call(*wander, {});
    approach->call(*wander, 1.0f);
    EXPECT_TRUE(wander->isReacting()) << "within reach: the creature reacts";
}

TEST_F(CreatureWanderTest, ThePickRuleNeverRepeatsAWaypointAndKeepsASingleOne) {
    wander->idleChance = 0;
    Waypoint({0, 0, 1});
    Waypoint({1, 0, 0});
    Waypoint({0, 0, -1});
    // Gets an entry when the index changes, not one per frame, so its length counts the legs
    // walked.
    std::vector<int> visited;
    // 200 frames are 20 s. At the walking speed of 2 that allows about 40 m, while the longest leg
    // is 2 m, so there is ample room for more than six picks and for all three points to turn up.
    for (int frame = 0; frame < 200; ++frame) {
        world_.Step();
        if (visited.empty() || visited.back() != wander->waypointIndex())
            visited.push_back(wander->waypointIndex());
    }
    ASSERT_GT(visited.size(), 6u);
    EXPECT_NE(visited.front(), 0) << "the first pick differs from index 0";
    for (std::size_t i = 1; i < visited.size(); ++i)
        EXPECT_NE(visited[i], visited[i - 1]);
    for (int index = 0; index < 3; ++index)
        EXPECT_NE(std::find(visited.begin(), visited.end(), index), visited.end()) << index;
}

TEST_F(CreatureWanderTest, WithOneWaypointItWalksThereAndIdlesOrStays) {
    // A chance of 1 makes idling certain on arrival. The point is 3 m away and 1.6 s at speed 2
    // covers up to 3.2 m, so the creature has arrived by the time of the checks.
    wander->idleChance = 1;
    wander->idleTime = 0.5f;
    const Ref<Transform> only = Waypoint({0, 0, 3});
    world_.StepSeconds(1.6);
    EXPECT_EQ(wander->waypointIndex(), 0);
    EXPECT_LT(Vector3::Distance(CreatureAt(), only->position()), CreatureWander::kWaypointReach);
    EXPECT_TRUE(wander->isIdling());
    EXPECT_TRUE(Triggered(CreatureWander::kIdleTrigger));
    EXPECT_FLOAT_EQ(creature.Speed(), 2.0f) << "the walk's speed is kept while idling";
}

// The target is noticed before the stop, so the creature has a reason to keep running; standing
// still for a second shows that stopping overrides the chase. A hit can still be played
// afterwards.
TEST_F(CreatureWanderTest, StopSetsTheSpeedToZeroAndEndsAllMovement) {
    target->SetPosition({0, 0, 6});
    world_.Step();
    wander->Stop();
    EXPECT_TRUE(Triggered(CreatureWander::kStopTrigger));
    EXPECT_FLOAT_EQ(creature.Speed(), 0.0f);
    const Vector3 stoppedAt = CreatureAt();
    world_.StepSeconds(1);
    ExpectNear(CreatureAt(), stoppedAt, 1e-6f);
    wander->PlayHit();
    EXPECT_TRUE(Triggered(CreatureWander::kHitTrigger));
}

}  // namespace
}  // namespace brenloch
