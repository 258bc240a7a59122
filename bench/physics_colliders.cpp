// One static object carrying many box colliders, with a crate resting on them and a new object made every
// frame, as a level's effects do (each changes the hierarchy the physics world reads its structure from).
// Times one fixed step at 10,000 and 20,000 colliders: the cost should grow linearly with the colliders.
#include <benchmark/benchmark.h>

#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/world/PhysicsWorld.h"

namespace {

constexpr float kFixedStep = 0.02f;
constexpr int kBoxesPerRow = 100;

void StepWithManyColliders(benchmark::State& state) {
    engine::Engine::Get().Reset();
    const auto colliders = static_cast<int>(state.range(0));
    auto floor = engine::GameObject::Create("Floor");
    for (int i = 0; i < colliders; ++i) {
        auto box = floor->AddComponent<engine::BoxCollider>();
        box->SetCenter({static_cast<float>(i % kBoxesPerRow), -0.5f, static_cast<float>(i / kBoxesPerRow)});
    }
    auto crate = engine::GameObject::Create("Crate");
    crate->transform().SetPosition({10, 1, 10});
    crate->AddComponent<engine::BoxCollider>();
    crate->AddComponent<engine::Rigidbody>();
    engine::PhysicsWorld& world = engine::PhysicsWorld::Get();
    world.Step(kFixedStep);
    for (auto _ : state) {
        engine::GameObject::Create("Spark");
        world.Step(kFixedStep);
    }
    state.SetComplexityN(colliders);
    engine::Engine::Get().Reset();
}

BENCHMARK(StepWithManyColliders)
    ->Arg(10000)
    ->Arg(20000)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
