// Loading a scene of 10,000 objects against parsing its JSON alone, in processor time, and the heap one
// loaded object costs (a game object with its transform and one small component).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/CountingAllocator.h"
#include "platform/core/assets/JsonText.h"
#include "platform/core/async/CancellationTokenSource.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/scene/SceneFileReader.h"

namespace {

constexpr int kObjects = 10000;

// A small component with two serialized fields.
class Marker : public engine::MonoBehaviour {
public:
    int value = 0;
    float weight = 0.0f;

    ENGINE_REFLECTED(Marker);
};

void Marker::Reflect(engine::TypeBuilder<Marker>& type) {
    type.Field("value", &Marker::value).Field("weight", &Marker::weight);
}
ENGINE_REFLECTION(Marker);

const std::string& SceneText() {
    static const std::string text = [] {
        nlohmann::json objects = nlohmann::json::array();
        for (int i = 1; i <= kObjects; ++i) {
            objects.push_back(
                {{"id", i},
                 {"name", "Object" + std::to_string(i)},
                 {"transform", {{"position", {{"x", i}, {"y", 0}, {"z", -i}}}}},
                 {"components", {{{"type", "Marker"}, {"fields", {{"value", i}, {"weight", 0.5}}}}}}});
        }
        return nlohmann::json{{"objects", objects}}.dump();
    }();
    return text;
}

void LoadScene() {
    const auto document = nlohmann::json::parse(SceneText());
    engine::SceneFileReader::Load(document, "bench.scene.json", {});
}

void BM_ParseSceneJson(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(SceneText()));
}
BENCHMARK(BM_ParseSceneJson)->Unit(benchmark::kMillisecond);

// The same text as files and downloads are parsed: with the scan for the nesting limit first.
void BM_ParseSceneJsonWithNestingLimit(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::JsonText::TryParse(SceneText()));
}
BENCHMARK(BM_ParseSceneJsonWithNestingLimit)->Unit(benchmark::kMillisecond);

void BM_LoadScene(benchmark::State& state) {
    for (auto _ : state) {
        LoadScene();
        state.PauseTiming();
        engine::Engine::Get().Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);

// The processor time this thread has spent, which what else runs on the machine does not add to.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class F>
double ThreadSecondsOf(F&& run) {
    const double start = ThreadSeconds();
    run();
    const double seconds = ThreadSeconds() - start;
    engine::Engine::Get().Reset();
    return seconds;
}

void ReportRatioAndMemory() {
    // The fastest of a few runs of each in processor time, the two taking turns, so that a stretch of
    // load on a busy machine falls on both.
    constexpr int kRuns = 7;
    double parse = std::numeric_limits<double>::infinity();
    double load = parse;
    for (int i = 0; i < kRuns; ++i) {
        parse = std::min(
            parse, ThreadSecondsOf([] { benchmark::DoNotOptimize(nlohmann::json::parse(SceneText())); }));
        load = std::min(load, ThreadSecondsOf(LoadScene));
    }
    std::printf("scene load / JSON parse alone (%d objects): %.2fx (target <= 1.5x)\n", kObjects,
                load / parse);

    const auto document = nlohmann::json::parse(SceneText());
    const long long before = bench::liveHeapBytes.load();
    engine::SceneFileReader::Load(document, "bench.scene.json", {});
    const long long after = bench::liveHeapBytes.load();
    std::printf(
        "memory per loaded object (game object, transform, one small component): %lld bytes (target <= "
        "512)\n",
        (after - before) / kObjects);
    engine::Engine::Get().Reset();
}

}  // namespace

int main(int argc, char** argv) {
    engine::RegisterType<Marker>("Marker");
    SceneText();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReportRatioAndMemory();
    return 0;
}
