// Per-frame cost of the engine's frame running 1,000 state machines, each in a state with one
// every-frame action, against the plain baseline of a loop making the same 1,000 virtual OnUpdate
// calls on the same actions. Prints the ratio of their fastest runs' processor times (target: within 2x),
// the two taking turns, so that what else runs on a busy machine weighs on neither.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/fsm/FsmStateAction.h"

namespace {

constexpr int kMachines = 1000;
const char* const kEngineName = "EngineFrameWithMachines";
const char* const kBaselineName = "PlainVirtualOnUpdateCalls";

class EveryFrame : public engine::FsmStateAction {
public:
    void OnUpdate() override { ++updates; }
    long updates = 0;
};

// Makes the machines and runs the first frame (their Starts); returns their actions.
std::vector<engine::FsmStateAction*> MakeMachines() {
    engine::Engine::Get().Reset();
    std::vector<engine::FsmStateAction*> actions;
    for (int i = 0; i < kMachines; ++i) {
        auto component = engine::GameObject::Create("Machine")->AddComponent<engine::FsmComponent>();
        engine::FsmState& state = component->fsm().AddState("Run");
        actions.push_back(&state.AddAction<EveryFrame>());
        component->fsm().SetStartState("Run");
    }
    engine::Engine::Get().loop().RunFrame();
    return actions;
}

void EngineFrameWithMachines(benchmark::State& state) {
    MakeMachines();
    for (auto _ : state)
        engine::Engine::Get().loop().RunFrame();
    engine::Engine::Get().Reset();
}

void PlainVirtualOnUpdateCalls(benchmark::State& state) {
    const std::vector<engine::FsmStateAction*> actions = MakeMachines();
    for (auto _ : state) {
        for (engine::FsmStateAction* action : actions)
            action->OnUpdate();
        benchmark::ClobberMemory();
    }
    engine::Engine::Get().Reset();
}

BENCHMARK(EngineFrameWithMachines)->Apply(brenloch::bench::FastestOfRepetitions);
BENCHMARK(PlainVirtualOnUpdateCalls)->Apply(brenloch::bench::FastestOfRepetitions);

}  // namespace

int main(int argc, char** argv) {
    return brenloch::bench::RunAndPrintFastestRatio(
        argc, argv, kEngineName, kBaselineName,
        "A frame of 1000 state machines: %.2fx a plain loop of virtual OnUpdate calls (target 2x)\n");
}
