/*
 * Steps a small world in which a patrolling creature drives a navigation agent, and reads the
 * outcome from the patrol's waypoint index, the agent's destination, the selector's current state
 * and the error log. The fixture wires agent, destination, body and patrol on a creature that it
 * leaves inactive. A test then adds its waypoints and changes, calls AddSelector to wake the
 * creature, and steps the world, since time passes only through those steps. Waypoints and extra
 * states therefore belong before AddSelector.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "src/gameplay/creatures/movement/PatrolBehaviour.h"
#include "src/gameplay/creatures/parts/CreatureBody.h"
#include "src/gameplay/creatures/parts/NavDestination.h"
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
using engine::Transform;
using engine::Vector3;
using test::CreatureRig;
using test::ExpectNear;

// A state that takes over from the patrol once the test lets it.
class PatrolTakeoverState : public SelectableState {
public:
    // With priority 5 this state wins over the patrol as soon as enterable turns true; until then
    // CanEnter keeps it out, so a test picks the exact frame of the takeover.
    PatrolTakeoverState() { SetPriority(5); }
    bool CanEnter() override { return enterable; }
    void Tick() override {}
    bool enterable = false;

protected:
    void OnEnter() override {}
};

// A creature on an agent patrolling a floor of two boxes, in frames of 0.05 s.
class PatrolBehaviourTest : public testing::Test {
protected:
    PatrolBehaviourTest() {
        // Centres at x -5 and 5 with a width of 10 make the two boxes meet at x = 0, so a route
        // between waypoints at x -6 and 6 has to cross from one box to the other.
        test::NavGround::Floor("West floor", -5, 0, 10, 20);
        test::NavGround::Floor("East floor", 5, 0, 10, 20);
        // A kinematic body ignores forces and gravity, which leaves the creature's position to the
        // agent.
        creature.rigidBody->SetIsKinematic(true);
        agent = creature.object->AddComponent<NavMeshAgent>();
        agent->SetSpeed(10);
        agent->SetAcceleration(100);
        auto destination = creature.object->AddComponent<NavDestination>();
        destination->agent = agent;
        destination->body = creature.body;
        creature.body->agent = agent;
        creature.body->destination = destination;
        // Deactivated before the patrol is added, so that the patrol does not wake until
        // AddSelector. That gives a test time to fill the waypoints or clear the body first.
        creature.object->SetActive(false);
        patrol = creature.object->AddComponent<PatrolBehaviour>();
        patrol->body = creature.body;
        patrol->waitTime = 0.3f;
    }

    Ref<Transform> Waypoint(const Vector3& position) {
        auto point = GameObject::Create("Waypoint");
        point->transform().SetPosition(position);
        patrol->waypoints.push_back(&point->transform());
        return &point->transform();
    }
    // Wakes the creature with its parts set and adds the selector over its states.
    void AddSelector() {
        creature.object->SetActive(true);
        selector = creature.object->AddComponent<StateSelector>();
    }
    // The first `count` waypoint indices in the order the patrol heads for them (fewer when 20 s pass).
    std::vector<int> FirstIndices(std::size_t count) {
        std::vector<int> heading;
        // The clock limit turns a stuck patrol into a short list that fails the comparison,
        // instead of a loop without end.
        while (heading.size() < count && world_.clock().Now() < 20) {
            world_.Step();
            // An index is stored only when it differs from the last one stored, so the many frames
            // spent on one leg give one entry. With a single waypoint the list would stay at one
            // entry until the time limit.
            if (heading.empty() || heading.back() != patrol->index())
                heading.push_back(patrol->index());
        }
        return heading;
    }

    // Members are built in this order and destroyed in reverse, so the world exists before the
    // creature is made in it and outlives it.
    test::EngineWorld world_{0.05};
    test::SaveStoreSandbox sandbox_;
    CreatureRig creature{"Patroller", {-6, 0, -6}};
    Ref<NavMeshAgent> agent;
    Ref<PatrolBehaviour> patrol;
    Ref<StateSelector> selector;
};

TEST_F(PatrolBehaviourTest, VisitsTheWaypointsInOrderAndWrapsToTheFirst) {
    Waypoint({-6, 0, 6});
    Waypoint({6, 0, 6});
    Waypoint({6, 0, -6});
    AddSelector();
    // Five entries need four arrivals: legs of 12, 12, 12 and about 17 m at speed 10, plus four
    // waits of 0.3 s, take roughly 6.5 s, well inside the 20 s limit.
    EXPECT_EQ(FirstIndices(5), (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_FLOAT_EQ(agent->stoppingDistance(), PatrolBehaviour::kStoppingDistance);
    EXPECT_EQ(selector->current(), patrol) << "the patrol never ends itself";
}

TEST_F(PatrolBehaviourTest, OneWaypointIsTargetedAgainAfterEveryWait) {
    const Ref<Transform> only = Waypoint({4, 0, 4});
    AddSelector();
    int waits = 0;
    bool wasWaiting = false;
    // 80 frames of 0.05 s are 4 s. The way from (-6, -6) to (4, 4) is about 14 m, or 1.5 s at
    // speed 10, which leaves some 2.5 s for repeated waits of 0.3 s.
    for (int frame = 0; frame < 80; ++frame) {
        world_.Step();
        // Counts the change from moving to waiting, so a wait that spans several frames counts
        // once.
        if (patrol->isWaiting() && !wasWaiting)
            ++waits;
        wasWaiting = patrol->isWaiting();
        EXPECT_EQ(patrol->index(), 0);
    }
    EXPECT_GE(waits, 3) << "reached, waited and targeted again, over and over";
    ExpectNear(agent->destination(), only->position(), 0.01f);
}

TEST_F(PatrolBehaviourTest, AnAdvanceScheduledBeforeThePatrolWasLeftStillFires) {
    Waypoint({-6, 0, -4});
    const Ref<Transform> second = Waypoint({6, 0, 6});
    auto takeover = creature.object->AddComponent<PatrolTakeoverState>();
    AddSelector();
    // The loop can also end on the 5 s limit, so the assertion after it confirms that a wait has
    // really begun and an advance is pending.
    while (!patrol->isWaiting() && world_.clock().Now() < 5)
        world_.Step();
    ASSERT_TRUE(patrol->isWaiting());
    takeover->enterable = true;
    world_.Step();
    ASSERT_EQ(selector->current(), takeover);

    // 0.4 s outlasts the 0.3 s wait. The index and the agent's destination must then move on to
    // the second waypoint although the takeover state is the current one.
    world_.StepSeconds(0.4);
    EXPECT_EQ(patrol->index(), 1);
    ExpectNear(agent->destination(), second->position(), 0.01f);
}

TEST_F(PatrolBehaviourTest, WithoutWaypointsThePatrolIdles) {
    AddSelector();
    world_.StepSeconds(1);
    EXPECT_EQ(selector->current(), patrol);
    EXPECT_FALSE(agent->hasPath() || agent->pathPending());
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(PatrolBehaviourTest, APatrolWithoutItsBodyLogsThatOnceAndStandsStill) {
    // Cleared while the creature is still inactive, so the patrol wakes without its body.
    patrol->body = nullptr;
    Waypoint({4, 0, 4});
    AddSelector();
    world_.StepSeconds(1);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "'Patroller' needs its body set"));
    // The second passes in 20 frames, so a total of two also shows that the messages are not
    // repeated from frame to frame.
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 2u) << "body and destination, once each";
    EXPECT_FALSE(agent->hasPath() || agent->pathPending());
}

}  // namespace
}  // namespace brenloch
