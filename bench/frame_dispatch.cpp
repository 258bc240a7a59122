// Per-frame cost of the engine's frame with Update dispatched to 10,000 behaviours, against the plain
// baseline of a loop making the same 10,000 virtual Update calls on the same objects (so both pay
// the same memory traffic and the ratio shows the dispatch machinery). Prints the ratio (target:
// within 1.5x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

BENCHMARK(EngineFrameWithUpdates);
BENCHMARK(PlainVirtualCalls);

// Prints as usual and keeps the time per iteration of each benchmark for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    double ratio() const { return nanoseconds_.at(kEngineName) / nanoseconds_.at(kBaselineName); }
    bool complete() const { return nanoseconds_.count(kEngineName) && nanoseconds_.count(kBaselineName); }

private:
    std::map<std::string, double> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.complete()) {
        std::printf("Update dispatch to %d behaviours: %.2fx a plain loop of virtual calls (target 1.5x)\n",
                    kBehaviours, reporter.ratio());
    }
    benchmark::Shutdown();
    return 0;
}
