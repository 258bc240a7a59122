// Per-frame cost of the engine's frame with Update dispatched to 10,000 behaviours, against the plain
// baseline of a loop making the same 10,000 virtual Update calls on the same objects (so both pay
// the same memory traffic and the ratio shows the dispatch machinery). Prints the ratio (target:
// within 1.5x).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/RatioReporter.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"

namespace {

constexpr int kBehaviours = 10000;
const char* const kEngineName = "EngineFrameWithUpdates";
const char* const kBaselineName = "PlainVirtualCalls";

class Counter : public engine::MonoBehaviour {
public:
    void Update() override { ++updates; }
    long updates = 0;
};

void EngineFrameWithUpdates(benchmark::State& state) {
    engine::Engine& engine = engine::Engine::Get();
    engine.Reset();
    for (int i = 0; i < kBehaviours; ++i)
        engine::GameObject::Create("Counter")->AddComponent<Counter>();
    engine.loop().RunFrame();  // Start runs here; every later frame is Update dispatch
    for (auto _ : state)
        engine.loop().RunFrame();
    engine.Reset();
}

void PlainVirtualCalls(benchmark::State& state) {
    engine::Engine& engine = engine::Engine::Get();
    engine.Reset();
    std::vector<engine::MonoBehaviour*> behaviours;
    for (int i = 0; i < kBehaviours; ++i) {
        behaviours.push_back(engine::GameObject::Create("Counter")->AddComponent<Counter>().get());
    }
    for (auto _ : state) {
        for (engine::MonoBehaviour* behaviour : behaviours)
            behaviour->Update();
        benchmark::ClobberMemory();
    }
    engine.Reset();
}

BENCHMARK(EngineFrameWithUpdates)->Apply(brenloch::bench::FastestOfRepetitions);
BENCHMARK(PlainVirtualCalls)->Apply(brenloch::bench::FastestOfRepetitions);

}  // namespace

int main(int argc, char** argv) {
    return brenloch::bench::RunAndPrintFastestRatio(
        argc, argv, kEngineName, kBaselineName,
        "Update dispatch to 10000 behaviours: %.2fx a plain loop of virtual calls (target 1.5x)\n");
}
