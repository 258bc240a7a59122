/*
 * Walks navigation agents over a small built floor, frame by frame, and checks where their
 * transforms end up. The fixture builds the ground first, then each test places agents, gives them
 * destinations and steps the world until the path ends or a time limit passes. Agents share one
 * crowd and one mesh, so several tests change these under a walking agent, by a rebuild, by more
 * agents or by agents leaving. Others check the agent's place in the frame, its stopping distance,
 * warping and base offset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Transform.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/nav/NavAgentCrowd.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/NavGround.h"
#include "tests/support/VectorExpectations.h"

using brenloch::test::EngineWorld;
using brenloch::test::ExpectNear;
using brenloch::test::NavGround;
using engine::GameObject;
using engine::NavMesh;
using engine::NavMeshAgent;
using engine::Ref;
using engine::Vector3;

namespace {

// Notes where its transform stands during Update and during LateUpdate of the same frame.
class AgentStageProbe : public engine::MonoBehaviour {
public:
    // Comparing the two notes shows whether something moved the transform between the two stages.
    void Update() override { inUpdate = transform().position(); }
    void LateUpdate() override { inLateUpdate = transform().position(); }

    // Both are overwritten each frame, so after several steps they describe the last frame alone.
    Vector3 inUpdate;
    Vector3 inLateUpdate;
};

// A 20 m floor with a wall across its middle that leaves a gap at its +z end.
class NavMeshAgentTest : public testing::Test {
protected:
    // world_ is a member and so is constructed before this body runs: the ground is created in a
    // live world.
    NavMeshAgentTest() {
        NavGround::Floor("Floor", 0, 0, 20, 20);
        // Centred at z = -2 and 16 long, the wall covers z from -10 to 6, leaving z from 6 to 10
        // open. Being 1 thick, it covers x from -0.5 to 0.5.
        NavGround::Box("Wall", {0, 1.5f, -2}, {1, 3, 16});
    }

    static Ref<NavMeshAgent> AgentAt(const Vector3& position) {
        auto object = GameObject::Create("Agent");
        // The position is set before the component is added, because tests expect the agent to
        // stand on the mesh there without a frame in between.
        object->transform().SetPosition(position);
        return object->AddComponent<NavMeshAgent>();
    }

    // Steps frames until the agent has no path left or `seconds` pass.
    void WalkFor(const NavMeshAgent& agent, double seconds) {
        // Measured on the world's clock, which the steps advance, not in real time. Running out of
        // time is not reported, so callers check the position or path afterwards.
        const double end = world_.clock().Now() + seconds;
        while (world_.clock().Now() < end && (agent.hasPath() || agent.pathPending()))
            world_.Step();
    }

    EngineWorld world_;
};

// A start 1.5 m above the floor still joins the mesh and is pulled down to it, while 6 m is too
// high. The point at x = 40 lies 30 m past the floor's edge at x = 10.
TEST_F(NavMeshAgentTest, IsOnTheMeshOnlyWhenEnabledNearIt) {
    struct Case {
        Vector3 position;
        bool onMesh;
    };
    for (const Case& placed : std::vector<Case>{
             {{-5, 0.3f, 0}, true}, {{-5, 1.5f, 0}, true}, {{-5, 6.0f, 0}, false}, {{40, 0, 0}, false}}) {
        const Ref<NavMeshAgent> agent = AgentAt(placed.position);
        EXPECT_EQ(agent->isOnNavMesh(), placed.onMesh) << placed.position.y << " " << placed.position.x;
        // Failing to find the mesh does not disable the component.
        EXPECT_TRUE(agent->isActiveAndEnabled());
        if (placed.onMesh) {
            EXPECT_NEAR(agent->transform().position().y, 0.0f, 0.2f) << "placed on the mesh point";
        }
    }
}

// Two different refusals: an agent that is itself off the mesh logs an error, and an agent on the
// mesh with an unreachable point far off the floor gets false and no path.
TEST_F(NavMeshAgentTest, SetDestinationOffTheMeshIsRefusedWithAnError) {
    const Ref<NavMeshAgent> stranded = AgentAt({40, 0, 0});
    EXPECT_FALSE(stranded->SetDestination({5, 0, 0}));
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "not on the navigation mesh"));
    const Ref<NavMeshAgent> agent = AgentAt({-5, 0, 0});
    EXPECT_FALSE(agent->SetDestination({60, 0, 60}));
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavMeshAgentTest, WalksAroundTheWallAndStopsAtTheDestination) {
    const Ref<NavMeshAgent> agent = AgentAt({-5, 0, -5});
    agent->SetAcceleration(50);
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    float fastest = 0;
    // Starts above any distance possible on this floor, so the first sample replaces it.
    float closestToWall = 100;
    const double end = world_.clock().Now() + 20;
    while (world_.clock().Now() < end && (agent->hasPath() || agent->pathPending())) {
        world_.Step();
        fastest = std::max(fastest, agent->velocity().magnitude());
        const Vector3 at = agent->transform().position();
        // The wall ends at z = 6. Samples from z = 5 on are left out, since there the agent has to
        // cross x = 0 to get through the gap.
        if (at.z < 5)
            closestToWall = std::min(closestToWall, std::abs(at.x));
    }
    ExpectNear(agent->transform().position(), {5, 0, -5}, 0.3f);
    // Half a metre is the wall's half thickness, so a smaller value would put the agent's centre
    // inside it.
    EXPECT_GT(closestToWall, 0.5f) << "never through the wall";
    EXPECT_LE(fastest, agent->speed() + 0.01f);
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0.0f);
    // The path may end while the agent is still slowing down, so it gets a second to come to rest.
    world_.StepSeconds(1);
    EXPECT_LT(agent->velocity().magnitude(), 0.05f);
}

TEST_F(NavMeshAgentTest, ANewDestinationReplacesTheLastAndTheTransformTurnsToTheWalk) {
    const Ref<NavMeshAgent> agent = AgentAt({-5, 0, -5});
    ASSERT_TRUE(agent->SetDestination({-5, 0, 8}));
    world_.StepSeconds(0.5);
    // Given while the first walk is still under way, with no stop in between.
    ASSERT_TRUE(agent->SetDestination({-9, 0, -5}));
    ExpectNear(agent->destination(), {-9, 0, -5}, 0.001f);
    WalkFor(*agent, 10);
    ExpectNear(agent->transform().position(), {-9, 0, -5}, 0.3f);
    // A forward x below -0.7 means facing within about 45 degrees of -x.
    EXPECT_LT(agent->transform().forward().x, -0.7f) << "facing its last walk, toward -x";
}

// The goal is 10 m away and the stopping distance 2, so the agent walks about 8 m and its path
// ends with roughly 2 m left.
TEST_F(NavMeshAgentTest, StoppingDistanceEndsThePathEarly) {
    const Ref<NavMeshAgent> agent = AgentAt({-8, 0, -5});
    agent->SetStoppingDistance(2);
    ASSERT_TRUE(agent->SetDestination({-8, 0, 5}));
    WalkFor(*agent, 10);
    EXPECT_FALSE(agent->hasPath());
    const float left = Vector3::Distance(agent->transform().position(), {-8, 0, 5});
    EXPECT_GT(left, 1.5f);
    EXPECT_LT(left, 2.5f);
}

TEST_F(NavMeshAgentTest, StepsAfterUpdateBeforeLateUpdate) {
    const Ref<NavMeshAgent> agent = AgentAt({-5, 0, -5});
    const Ref<AgentStageProbe> probe = agent->gameObject().AddComponent<AgentStageProbe>();
    ASSERT_TRUE(agent->SetDestination({-5, 0, 8}));
    world_.Step(10);
    // Both notes come from the same frame, so a larger z in LateUpdate means the agent moved after
    // Update had run.
    EXPECT_GT(probe->inLateUpdate.z, probe->inUpdate.z);
    world_.Step();
    // The next Update sees the movement of the frames before it, past the start at z = -5.
    EXPECT_GT(probe->inUpdate.z, -5.0f);
}

TEST_F(NavMeshAgentTest, DisablingLeavesTheCrowdAndEnablingRejoinsWhereTheTransformStands) {
    const Ref<NavMeshAgent> agent = AgentAt({-5, 0, -5});
    ASSERT_TRUE(agent->SetDestination({-5, 0, 8}));
    world_.StepSeconds(0.5);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    // Moved while out of the crowd. The half second that follows shows that neither the crowd nor
    // the old path pulls the transform back.
    agent->transform().SetPosition({6, 0, 6});
    world_.StepSeconds(0.5);
    ExpectNear(agent->transform().position(), {6, 0, 6}, 0.001f);
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    ExpectNear(agent->transform().position(), {6, 0, 6}, 0.2f);
    // Stepping again after enabling shows that the destination given before is not taken up again.
    world_.StepSeconds(0.5);
    ExpectNear(agent->transform().position(), {6, 0, 6}, 0.2f);
    // Deactivating the whole object takes the agent off the mesh just as disabling the component
    // does.
    agent->gameObject().SetActive(false);
    EXPECT_FALSE(agent->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, WarpMovesTheAgentAndDropsItsPath) {
    const Ref<NavMeshAgent> agent = AgentAt({-5, 0, -5});
    ASSERT_TRUE(agent->SetDestination({-5, 0, 8}));
    // The target is half a metre above the floor, and the agent lands on the mesh point beneath
    // it.
    EXPECT_TRUE(agent->Warp({7, 0.5f, 7}));
    ExpectNear(agent->transform().position(), {7, 0, 7}, 0.2f);
    EXPECT_FALSE(agent->hasPath());
    world_.StepSeconds(0.5);
    ExpectNear(agent->transform().position(), {7, 0, 7}, 0.2f);
    // Nothing is near enough at 20 m up. The failed warp takes the agent off the mesh instead of
    // leaving it at its former place.
    EXPECT_FALSE(agent->Warp({7, 20, 7}));
    EXPECT_FALSE(agent->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, KeepsWalkingWhenTheMeshIsBuiltAgain) {
    const Ref<NavMeshAgent> agent = AgentAt({-5, 0, -5});
    ASSERT_TRUE(agent->SetDestination({-5, 0, 8}));
    world_.StepSeconds(0.5);
    // The destination is not given again after this, so the agent has to carry it over to the new
    // mesh by itself.
    NavMesh::RequestRebuild();
    world_.Step();
    EXPECT_TRUE(agent->isOnNavMesh());
    WalkFor(*agent, 10);
    ExpectNear(agent->transform().position(), {-5, 0, 8}, 0.3f);
}

// The walker already takes one place, so adding the full initial capacity asks for one more than
// fits. The crowd has to grow while the walker is under way, without losing its path.
TEST_F(NavMeshAgentTest, MoreAgentsThanTheCrowdFirstHoldsAllStandOnTheMeshAndTheWalkingOneWalksOn) {
    const Ref<NavMeshAgent> walker = AgentAt({-5, 0, -5});
    ASSERT_TRUE(walker->SetDestination({-5, 0, 8}));
    world_.StepSeconds(0.5);
    std::vector<Ref<NavMeshAgent>> crowd;
    // Rows of 16 with x from 1.5 to 9, all east of the wall and out of the walker's way at x = -5.
    // For example i = 17 stands at x = 2, z = -8.45.
    for (int i = 0; i < engine::NavAgentCrowd::kInitialCapacity; ++i)
        crowd.push_back(
            AgentAt({1.5f + static_cast<float>(i % 16) * 0.5f, 0, -9 + static_cast<float>(i / 16) * 0.55f}));
    EXPECT_TRUE(std::all_of(crowd.begin(), crowd.end(),
                            [](const Ref<NavMeshAgent>& agent) { return agent->isOnNavMesh(); }));
    EXPECT_TRUE(walker->isOnNavMesh());
    WalkFor(*walker, 10);
    ExpectNear(walker->transform().position(), {-5, 0, 8}, 0.3f);
}

TEST_F(NavMeshAgentTest, AgentsLeavingInAnyOrderLeaveTheOthersWalkingThroughARebuild) {
    // Each agent starts at its goal's x, so the three walk side by side in lanes 2 m apart.
    const Vector3 goals[] = {{-8, 0, 6}, {-6, 0, 6}, {-4, 0, 6}};
    std::vector<Ref<NavMeshAgent>> agents;
    for (const Vector3& goal : goals) {
        agents.push_back(AgentAt({goal.x, 0, -6}));
        ASSERT_TRUE(agents.back()->SetDestination(goal));
    }
    world_.StepSeconds(0.5);
    // The first leaves, then the middle one goes for good: the last must still walk.
    agents[0]->SetEnabled(false);
    // Read after disabling, as the place where the first agent must still stand once the others
    // have walked on.
    const Vector3 left = agents[0]->transform().position();
    // The entry stays in the vector, so the indexes of the others do not shift, but it must not be
    // used from here on.
    GameObject::DestroyImmediate(&agents[1]->gameObject());
    NavMesh::RequestRebuild();
    world_.Step();
    EXPECT_TRUE(agents[2]->isOnNavMesh());
    EXPECT_FALSE(agents[0]->isOnNavMesh());
    WalkFor(*agents[2], 10);
    ExpectNear(agents[2]->transform().position(), goals[2], 0.3f);
    ExpectNear(agents[0]->transform().position(), left, 0.001f);
    agents[0]->SetEnabled(true);
    // Disabling dropped the path, so the returning agent needs its destination again.
    ASSERT_TRUE(agents[0]->SetDestination(goals[0]));
    WalkFor(*agents[0], 10);
    ExpectNear(agents[0]->transform().position(), goals[0], 0.3f);
}

// The two swap places along the same line and meet head on. The smallest distance between their
// centres over all frames is what counts, since they may be far apart again at the end.
TEST_F(NavMeshAgentTest, TwoAgentsKeepApart) {
    const Ref<NavMeshAgent> first = AgentAt({-8, 0, -6});
    const Ref<NavMeshAgent> second = AgentAt({-8, 0, 6});
    ASSERT_TRUE(first->SetDestination({-8, 0, 6}));
    ASSERT_TRUE(second->SetDestination({-8, 0, -6}));
    float closest = 100;
    for (int frame = 0; frame < 400; ++frame) {
        world_.Step();
        closest = std::min(closest,
                           Vector3::Distance(first->transform().position(), second->transform().position()));
    }
    EXPECT_GT(closest, 0.6f);
}

TEST_F(NavMeshAgentTest, ADestinationAskedForEveryFrameIsApproachedToTheStoppingDistanceAndNoCloser) {
    for (const float stop : {1.2f, 3.0f, 6.0f}) {
        SCOPED_TRACE(stop);
        const Ref<NavMeshAgent> agent = AgentAt({-8, 0, -8});
        agent->SetStoppingDistance(stop);
        // The goal is 14 m from the start, so even the largest stopping distance of 6 leaves 8 m
        // to walk.
        const Vector3 goal{-8, 0, 6};
        float closest = 100;
        // As a chase behaviour does: the target's position, every frame.
        for (int frame = 0; frame < 15 * 60; ++frame) {
            ASSERT_TRUE(agent->SetDestination(goal));
            world_.Step();
            closest = std::min(closest, Vector3::Distance(agent->transform().position(), goal));
        }
        // The minimum over all frames catches an agent that overshoots and comes back. The final
        // distance below catches one that stops too early.
        EXPECT_GT(closest, stop - 0.2f);
        EXPECT_LT(Vector3::Distance(agent->transform().position(), goal), stop + 0.2f);
        EXPECT_LT(agent->velocity().magnitude(), 0.05f);
        // Removed before the next round, whose agent starts from the same point and must not have
        // to avoid this one.
        GameObject::DestroyImmediate(&agent->gameObject());
    }
}

TEST_F(NavMeshAgentTest, TheBaseOffsetHoldsTheTransformAboveTheAgentsPointOnTheMesh) {
    // A unit cube whose pivot is its centre, standing on the floor as an author places it.
    const auto objects = engine::SceneFileReader::LoadText(R"({"objects": [
      {"id": 1, "name": "Cube", "transform": {"position": {"x": -8, "y": 0.5, "z": -5}},
       "components": [{"type": "NavMeshAgent", "fields": {"baseOffset": 0.5}}]}]})",
                                                           "cube.scene.json");
    ASSERT_EQ(objects.size(), 1u);
    world_.Step();
    const Ref<NavMeshAgent> agent = objects[0]->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->isOnNavMesh());
    ExpectNear(agent->transform().position(), {-8, 0.5f, -5}, 0.05f);
    // The destination lies on the floor at y = 0, yet the transform is expected to arrive at y =
    // 0.5: the offset is added on top of the mesh height.
    ASSERT_TRUE(agent->SetDestination({-8, 0, 5}));
    WalkFor(*agent, 10);
    ExpectNear(agent->transform().position(), {-8, 0.5f, 5}, 0.1f);
    agent->SetBaseOffset(1.0f);
    // No frame is stepped before this, so the new offset has to reach the transform at once.
    EXPECT_NEAR(agent->transform().position().y, 1.0f, 0.05f);
    ASSERT_TRUE(agent->Warp({-8, 1.0f, 0}));
    ExpectNear(agent->transform().position(), {-8, 1.0f, 0}, 0.05f);
}

}  // namespace
