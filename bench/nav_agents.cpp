// 200 navigation agents crossing a walled floor back and forth: one frame's crowd step through our
// NavMeshAgent components (the crowd update, then each agent's transform and arrival check) against a
// raw dtCrowd::update of the same agents with the same parameters on the same mesh. Every few hundred
// steps each side sends its agents to the other end. Prints the ratio (target: within 1.2x).
#include <benchmark/benchmark.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <vector>

#include "bench/RatioReporter.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/nav/NavAgentCrowd.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/physics/colliders/BoxCollider.h"

namespace {

constexpr int kAgentBenchAgents = 200;
constexpr int kAgentBenchStepsPerLeg = 300;
constexpr float kAgentBenchStep = 1.0f / 60.0f;

void AgentBenchBox(const engine::Vector3& centre, const engine::Vector3& size) {
    auto object = engine::GameObject::Create("Ground");
    object->transform().SetPosition(centre);
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
}

// A 60 m floor with three walls across it, open at alternate ends.
void BuildAgentBenchLevel() {
    engine::Engine::Get().Reset();
    AgentBenchBox({0, -0.5f, 0}, {60, 1, 60});
    for (int i = 0; i < 3; ++i)
        AgentBenchBox({-10.0f + 10.0f * static_cast<float>(i), 1.5f, i % 2 == 0 ? 6.0f : -6.0f}, {1, 3, 48});
}

// Agent i starts on a grid in the west strip and walks to its place in the east strip, and back.
engine::Vector3 AgentBenchPlace(int agent, bool east) {
    const float x = (east ? 18.0f : -26.0f) + static_cast<float>(agent % 10) * 1.2f;
    const float z = -19.0f + static_cast<float>(agent / 10) * 2.0f;
    return {x, 0, z};
}

void BM_NavMeshAgentsStep(benchmark::State& state) {
    BuildAgentBenchLevel();
    std::vector<engine::Ref<engine::NavMeshAgent>> agents;
    for (int i = 0; i < kAgentBenchAgents; ++i) {
        auto object = engine::GameObject::Create("Agent");
        object->transform().SetPosition(AgentBenchPlace(i, false));
        agents.push_back(object->AddComponent<engine::NavMeshAgent>());
    }
    engine::NavAgentCrowd& crowd = engine::NavAgentCrowd::Get();
    int step = 0;
    for (auto _ : state) {
        if (step % kAgentBenchStepsPerLeg == 0) {
            const bool east = (step / kAgentBenchStepsPerLeg) % 2 == 0;
            for (int i = 0; i < kAgentBenchAgents; ++i)
                agents[static_cast<std::size_t>(i)]->SetDestination(AgentBenchPlace(i, east));
        }
        crowd.Step(kAgentBenchStep);
        ++step;
    }
}
BENCHMARK(BM_NavMeshAgentsStep)->Apply(brenloch::bench::FastestOfRepetitions);

void BM_RawDetourCrowdUpdate(benchmark::State& state) {
    BuildAgentBenchLevel();
    const auto model = engine::GameObject::Create("Model")->AddComponent<engine::NavMeshAgent>();
    const dtCrowdAgentParams parameters = engine::NavAgentCrowd::ParametersOf(*model);
    auto* mesh = const_cast<dtNavMesh*>(engine::NavMeshWorld::Get().detourMesh());
    dtCrowd* crowd = dtAllocCrowd();
    crowd->init(engine::NavAgentCrowd::kInitialCapacity, engine::NavAgentCrowd::kMaxAgentRadius, mesh);
    const dtNavMeshQuery* query = crowd->getNavMeshQuery();
    const auto nearest = [&](const engine::Vector3& point, engine::Vector3& onMesh) {
        dtPolyRef polygon = 0;
        query->findNearestPoly(&point.x, crowd->getQueryHalfExtents(), crowd->getFilter(0), &polygon,
                               &onMesh.x);
        return polygon;
    };
    std::vector<int> indices;
    for (int i = 0; i < kAgentBenchAgents; ++i) {
        engine::Vector3 start;
        nearest(AgentBenchPlace(i, false), start);
        indices.push_back(crowd->addAgent(&start.x, &parameters));
    }
    int step = 0;
    for (auto _ : state) {
        if (step % kAgentBenchStepsPerLeg == 0) {
            const bool east = (step / kAgentBenchStepsPerLeg) % 2 == 0;
            for (int i = 0; i < kAgentBenchAgents; ++i) {
                engine::Vector3 target;
                const dtPolyRef polygon = nearest(AgentBenchPlace(i, east), target);
                crowd->requestMoveTarget(indices[static_cast<std::size_t>(i)], polygon, &target.x);
            }
        }
        crowd->update(kAgentBenchStep, nullptr);
        ++step;
    }
    dtFreeCrowd(crowd);
}
BENCHMARK(BM_RawDetourCrowdUpdate)->Apply(brenloch::bench::FastestOfRepetitions);

}  // namespace

int main(int argc, char** argv) {
    return brenloch::bench::RunAndPrintFastestRatio(
        argc, argv, "BM_NavMeshAgentsStep", "BM_RawDetourCrowdUpdate",
        "NavMeshAgent step / raw dtCrowd::update: %.2f (target <= 1.2)\n");
}
