// One typed text event of 10,000, 20,000 and 40,000 characters into the code editor (a multi-line field
// with its overlay, gutter and auto-indent): the cost of the edit should grow linearly with its length.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/FocusedEditor.h"
#include "platform/core/loop/Engine.h"
#include "platform/input/events/InputEvent.h"

namespace {

// A program line of twenty characters; the event types it over and over.
constexpr std::string_view kLine = "robot step 1 say 2\n";

void TypeOneLongEvent(benchmark::State& state) {
    std::string typed;
    while (typed.size() < static_cast<std::size_t>(state.range(0)))
        typed += kLine;
    typed.resize(static_cast<std::size_t>(state.range(0)));
    const engine::InputEvent event = engine::InputEvent::Text(typed);
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Get().Reset();
        auto field = brenloch::bench::MakeFocusedEditor();
        state.ResumeTiming();
        field->ProcessTyped(event);
        benchmark::DoNotOptimize(field->text().size());
    }
    state.SetComplexityN(state.range(0));
    engine::Engine::Get().Reset();
}

BENCHMARK(TypeOneLongEvent)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
