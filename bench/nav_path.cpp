// Path queries through our navigation layer against raw Detour on the same mesh: a 60 m floor crossed
// by eight staggered walls, so a path winds through every gap. Times NavMesh::CalculatePath (end points
// looked up on the mesh, path, string-pulled corners) against Detour's findPath and findStraightPath
// from end polygons found once. Prints the ratio of their fastest runs (target: within 1.2x).
#include <benchmark/benchmark.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <cstdio>

#include "bench/RatioReporter.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/physics/colliders/BoxCollider.h"

namespace {

constexpr int kNavBenchWalls = 8;
constexpr int kNavBenchMaxPolygons = 512;
const engine::Vector3 kNavBenchStart{-28, 0, -28};
const engine::Vector3 kNavBenchEnd{28, 0, 28};

void NavBenchBox(const engine::Vector3& centre, const engine::Vector3& size) {
    auto object = engine::GameObject::Create("Ground");
    object->transform().SetPosition(centre);
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
}

// The floor and walls at x = -24 + 6.5 i, each 46 m long and open at alternate ends.
void BuildNavBenchLevel() {
    engine::Engine::Get().Reset();
    NavBenchBox({0, -0.5f, 0}, {60, 1, 60});
    for (int i = 0; i < kNavBenchWalls; ++i) {
        const float z = i % 2 == 0 ? 7.0f : -7.0f;
        NavBenchBox({-24.0f + 6.5f * static_cast<float>(i), 1.5f, z}, {1, 3, 46});
    }
}

void BM_CalculatePathThroughNavMesh(benchmark::State& state) {
    BuildNavBenchLevel();
    // The mesh is built on first use: here, as for the raw queries, before the timing.
    engine::NavMeshWorld::Get().detourMesh();
    engine::NavMeshPath path;
    for (auto _ : state) {
        const bool found =
            engine::NavMesh::CalculatePath(kNavBenchStart, kNavBenchEnd, engine::NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(found);
    }
    state.counters["corners"] = static_cast<double>(path.corners().size());
}
BENCHMARK(BM_CalculatePathThroughNavMesh)->Apply(brenloch::bench::FastestOfRepetitions);

void BM_RawDetourFindPath(benchmark::State& state) {
    BuildNavBenchLevel();
    const dtNavMesh* mesh = engine::NavMeshWorld::Get().detourMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(mesh, 4096);
    dtQueryFilter filter;
    const std::array<float, 3> extents{2, 2, 2};
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    std::array<float, 3> start{};
    std::array<float, 3> end{};
    query->findNearestPoly(&kNavBenchStart.x, extents.data(), &filter, &startRef, start.data());
    query->findNearestPoly(&kNavBenchEnd.x, extents.data(), &filter, &endRef, end.data());
    std::array<dtPolyRef, kNavBenchMaxPolygons> polygons{};
    std::array<float, kNavBenchMaxPolygons * 3> corners{};
    int cornerCount = 0;
    for (auto _ : state) {
        int polygonCount = 0;
        query->findPath(startRef, endRef, start.data(), end.data(), &filter, polygons.data(), &polygonCount,
                        kNavBenchMaxPolygons);
        query->findStraightPath(start.data(), end.data(), polygons.data(), polygonCount, corners.data(),
                                nullptr, nullptr, &cornerCount, kNavBenchMaxPolygons);
        benchmark::DoNotOptimize(cornerCount);
    }
    state.counters["corners"] = cornerCount;
    dtFreeNavMeshQuery(query);
}
BENCHMARK(BM_RawDetourFindPath)->Apply(brenloch::bench::FastestOfRepetitions);

}  // namespace

int main(int argc, char** argv) {
    return brenloch::bench::RunAndPrintFastestRatio(
        argc, argv, "BM_CalculatePathThroughNavMesh", "BM_RawDetourFindPath",
        "CalculatePath / raw Detour path: %.2f (target <= 1.2)\n");
}
