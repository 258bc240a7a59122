// The cost of the largest inputs the programs accept, which must grow linearly with their size: a
// scene whose parent chain is as deep as a scene may hold objects, reading every world position of
// such a chain, a catalogue and a state machine of many entries, and a reply of one object with many
// members. Each runs at two sizes, so the times show whether they grow as the size does.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/content/ContentCatalog.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "src/foundation/save/records/OrderedJsonReader.h"

namespace {

// "[" + piece(0) + "," + ... + "]".
template <class Piece>
std::string Listed(std::int64_t count, Piece piece) {
    std::string text = "[";
    for (std::int64_t i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        text += piece(std::to_string(i), std::to_string(i + 1));
    }
    return text + "]";
}

std::string DeepChain(std::int64_t depth) {
    return R"({"objects":)" +
           Listed(depth,
                  [](const std::string& index, const std::string& id) {
                      return R"({"id":)" + id + (index == "0" ? "" : R"(,"parent":)" + index) + "}";
                  }) +
           "}";
}

// Times loading the scene text, the world emptied between the runs.
void TimeSceneLoads(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::SceneFileReader::LoadText(text, "large.scene.json"));
        state.PauseTiming();
        engine::Engine::Get().Reset();
        state.ResumeTiming();
    }
}

void BM_LoadDeepChain(benchmark::State& state) {
    TimeSceneLoads(state, DeepChain(state.range(0)));
}
BENCHMARK(BM_LoadDeepChain)->Arg(50'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

void BM_WorldPositionsOfADeepChain(benchmark::State& state) {
    const auto roots = engine::SceneFileReader::LoadText(DeepChain(state.range(0)), "chain.scene.json");
    const auto chain = roots.front()->GetComponentsInChildren<engine::Transform>(true);
    for (auto _ : state) {
        chain.front()->Translate({0.0f, 1.0f, 0.0f});
        for (const auto& transform : chain)
            benchmark::DoNotOptimize(transform->position());
    }
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_WorldPositionsOfADeepChain)->Arg(50'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

void BM_ParseCatalogue(benchmark::State& state) {
    const std::string text =
        R"({"bundles":[{"name":"b","file":"b.bundle.json"}],"addressables":)" +
        Listed(state.range(0),
               [](const std::string& index, const std::string&) {
                   return R"({"key":"K)" + index + R"(","bundle":"b","path":"s/)" + index + R"(.json"})";
               }) +
        "}";
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::ContentCatalog::Parse(text, "catalog.json"));
}
BENCHMARK(BM_ParseCatalogue)->Arg(40'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

void BM_LoadStateMachine(benchmark::State& state) {
    const std::string machine = R"({"name":"M","startState":"S0","states":)" +
                                Listed(state.range(0),
                                       [](const std::string& index, const std::string&) {
                                           return R"({"name":"S)" + index +
                                                  R"(","transitions":[{"event":"e)" + index +
                                                  R"(","to":"S0"}]})";
                                       }) +
                                "}";
    const std::string scene =
        R"({"objects":[{"components":[{"type":"FsmComponent","fields":{"fsm":)" + machine + "}}]}]}";
    TimeSceneLoads(state, scene);
}
BENCHMARK(BM_LoadStateMachine)->Arg(40'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

void BM_ParseObjectOfManyMembers(benchmark::State& state) {
    std::string text = Listed(state.range(0), [](const std::string& index, const std::string&) {
        return "\"m" + index + "\":" + index;
    });
    text.front() = '{';
    text.back() = '}';
    for (auto _ : state)
        benchmark::DoNotOptimize(brenloch::OrderedJsonReader::Parse(text));
}
BENCHMARK(BM_ParseObjectOfManyMembers)->Arg(60'000)->Arg(300'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
