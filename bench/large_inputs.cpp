// The cost of the largest inputs the programs accept, which must grow linearly with their size: a
// scene whose parent chain is as deep as a scene may hold objects, reading every world position of
// such a chain, a catalogue, a state machine of many states or variables, input actions of many
// actions or maps, an axes file of many axes, an animator controller of many states or parameters, a
// reply of one object with many members, typed text of many line feeds or events, many touches held
// at once, and many box colliders below one body or on one static object. Each runs at one, two and
// four times a size, and the program prints what each doubling cost: at most 2.5 times. With
// --largest-accepted it reads the largest input each reader accepts once instead, and counts the
// memory the read took at its peak.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bench/FocusedEditor.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/ContentCatalog.h"
#include "platform/core/app/Settings.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonText.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/input/InputSystem.h"
#include "platform/input/actions/InputActionAsset.h"
#include "platform/input/events/InputEvent.h"
#include "platform/input/events/InputReplay.h"
#include "platform/input/legacy/InputAxesFile.h"
#include "platform/net/WebRequest.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/world/PhysicsWorld.h"
#include "platform/ui/events/EventSystem.h"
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

std::string Catalogue(std::int64_t addressables) {
    return R"({"bundles":[{"name":"b","file":"b.bundle.json"}],"addressables":)" +
           Listed(addressables,
                  [](const std::string& index, const std::string&) {
                      return R"({"key":"K)" + index + R"(","bundle":"b","path":"s/)" + index + R"(.json"})";
                  }) +
           "}";
}

void ParseCatalogue(const std::string& text) {
    benchmark::DoNotOptimize(engine::ContentCatalog::Parse(text, "catalog.json"));
}

void BM_ParseCatalogue(benchmark::State& state) {
    const std::string text = Catalogue(state.range(0));
    for (auto _ : state)
        ParseCatalogue(text);
}

// A scene of one state machine whose states each go back to the first on an event of their own.
std::string StateMachineScene(std::int64_t states) {
    const std::string machine = R"({"name":"M","startState":"S0","states":)" +
                                Listed(states,
                                       [](const std::string& index, const std::string&) {
                                           return R"({"name":"S)" + index +
                                                  R"(","transitions":[{"event":"e)" + index +
                                                  R"(","to":"S0"}]})";
                                       }) +
                                "}";
    return R"({"objects":[{"components":[{"type":"FsmComponent","fields":{"fsm":)" + machine + "}}]}]}";
}

void BM_LoadStateMachine(benchmark::State& state) {
    TimeSceneLoads(state, StateMachineScene(state.range(0)));
}

std::string ObjectOfMembers(std::int64_t members) {
    std::string text = Listed(
        members, [](const std::string& index, const std::string&) { return "\"m" + index + "\":" + index; });
    text.front() = '{';
    text.back() = '}';
    return text;
}

void ParseOrderedObject(const std::string& text) {
    benchmark::DoNotOptimize(brenloch::OrderedJsonReader::Parse(text));
}

void BM_ParseObjectOfManyMembers(benchmark::State& state) {
    const std::string text = ObjectOfMembers(state.range(0));
    for (auto _ : state)
        ParseOrderedObject(text);
}

void BM_LoadStateMachineVariables(benchmark::State& state) {
    const std::string variables = Listed(state.range(0), [](const std::string& index, const std::string&) {
        return R"({"name":"v)" + index + R"(","kind":"Int","value":)" + index + "}";
    });
    TimeSceneLoads(state, R"({"objects":[{"components":[{"type":"FsmComponent","fields":{"fsm":)"
                          R"({"name":"M","startState":"S0","states":[{"name":"S0"}],"variables":)" +
                              variables + "}}}]}]}");
}

// `maps` maps of `actions` actions each.
std::string InputActions(std::int64_t maps, std::int64_t actions) {
    const std::string actionList = Listed(actions, [](const std::string& index, const std::string&) {
        return R"({"name":"A)" + index + R"(","bindings":["<Keyboard>/space"]})";
    });
    return R"({"maps":)" +
           Listed(maps,
                  [&](const std::string& index, const std::string&) {
                      return R"({"name":"M)" + index + R"(","actions":)" + actionList + "}";
                  }) +
           "}";
}

void ParseInputActions(const std::string& text) {
    benchmark::DoNotOptimize(engine::InputActionAsset::Parse(text, "input/large.json"));
}

void TimeInputActions(benchmark::State& state, const std::string& text) {
    for (auto _ : state)
        ParseInputActions(text);
}

void BM_ParseInputActionsOfOneMap(benchmark::State& state) {
    TimeInputActions(state, InputActions(1, state.range(0)));
}

void BM_ParseInputActionMaps(benchmark::State& state) {
    TimeInputActions(state, InputActions(state.range(0), 1));
}

std::string AxesFile(std::int64_t axes) {
    return R"({"axes":)" +
           Listed(axes,
                  [](const std::string& index, const std::string&) {
                      return R"({"name":"A)" + index + R"(","kind":"keyPair","positive":"w","negative":"s"})";
                  }) +
           "}";
}

void ParseAxes(const std::string& text) {
    benchmark::DoNotOptimize(engine::InputAxesFile::Parse(text, "input/InputAxes.json"));
}

void BM_ParseAxesFile(benchmark::State& state) {
    const std::string text = AxesFile(state.range(0));
    for (auto _ : state)
        ParseAxes(text);
}

// `states` states in a ring, each leaving for the next on a parameter of `parameters`.
std::string Controller(std::int64_t states, std::int64_t parameters) {
    const std::string parameterList = Listed(parameters, [](const std::string& index, const std::string&) {
        return R"({"name":"p)" + index + R"(","type":"Bool"})";
    });
    const std::string stateList = Listed(states, [](const std::string& index, const std::string&) {
        return R"({"name":"S)" + index + R"("})";
    });
    const std::string transitions = Listed(states, [&](const std::string& index, const std::string& next) {
        return R"({"from":"S)" + index + R"(","to":"S)" + (next == std::to_string(states) ? "0" : next) +
               R"(","conditions":[{"parameter":"p)" + std::to_string(std::stoll(index) % parameters) +
               R"(","mode":"If"}]})";
    });
    return R"({"parameters":)" + parameterList + R"(,"layers":[{"name":"Base","states":)" + stateList +
           R"(,"transitions":)" + transitions + "}]}";
}

void ParseController(const std::string& text) {
    benchmark::DoNotOptimize(engine::AnimatorController::Parse(text, "large.controller.json"));
}

void TimeController(benchmark::State& state, const std::string& text) {
    for (auto _ : state)
        ParseController(text);
}

void BM_ParseAnimatorStates(benchmark::State& state) {
    TimeController(state, Controller(state.range(0), 1));
}

void BM_ParseAnimatorParameters(benchmark::State& state) {
    TimeController(state, Controller(state.range(0), state.range(0)));
}

// Times the frame whose input update carries the events, into a fresh editor each time.
void TimeTypedFrame(benchmark::State& state, const std::vector<engine::InputEvent>& events) {
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Get().Reset();
        engine::InputSystem::Reset();
        auto field = brenloch::bench::MakeFocusedEditor();
        for (const engine::InputEvent& event : events)
            engine::InputSystem::QueueEvent(event);
        state.ResumeTiming();
        engine::Engine::Get().loop().RunFrame();
        benchmark::DoNotOptimize(field->text().size());
    }
    engine::Engine::Get().Reset();
}

void BM_TypeLineFeedsInOneEvent(benchmark::State& state) {
    TimeTypedFrame(state,
                   {engine::InputEvent::Text(std::string(static_cast<std::size_t>(state.range(0)), '\n'))});
}

void BM_TypeTextEventsInOneFrame(benchmark::State& state) {
    TimeTypedFrame(state, std::vector<engine::InputEvent>(static_cast<std::size_t>(state.range(0)),
                                                          engine::InputEvent::Text("say <1>\n")));
}

void QueueTouches(std::int64_t count, engine::TouchPhase phase) {
    for (std::int64_t id = 1; id <= count; ++id)
        engine::InputSystem::QueueEvent(engine::InputEvent::Touch(static_cast<int>(id), phase, {300, 300}));
}

// Times a frame in which every finger of those held moves, over a UI with an event system.
void BM_FrameOfTouchesHeld(benchmark::State& state) {
    engine::InputSystem::Reset();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    QueueTouches(state.range(0), engine::TouchPhase::Began);
    engine::Engine::Get().loop().RunFrame();
    for (auto _ : state) {
        QueueTouches(state.range(0), engine::TouchPhase::Moved);
        engine::Engine::Get().loop().RunFrame();
    }
    engine::Engine::Get().Reset();
    engine::InputSystem::Reset();
}

// Times five fixed steps of the world with `build`'s colliders, built and placed once before.
void TimeColliderSteps(benchmark::State& state, void (*build)(engine::GameObject& root, std::int64_t count)) {
    constexpr float kFixedStep = 0.02f;
    auto root = engine::GameObject::Create("Root");
    root->transform().SetPosition({0, 10, 0});
    build(*root, state.range(0));
    engine::PhysicsWorld& world = engine::PhysicsWorld::Get();
    world.Step(kFixedStep);
    for (auto _ : state) {
        for (int step = 0; step < 5; ++step)
            world.Step(kFixedStep);
    }
    engine::Engine::Get().Reset();
}

void BM_StepsOfABodyOverAColliderChain(benchmark::State& state) {
    TimeColliderSteps(state, [](engine::GameObject& root, std::int64_t count) {
        root.AddComponent<engine::Rigidbody>();
        engine::Transform* parent = &root.transform();
        for (std::int64_t i = 0; i < count; ++i) {
            auto link = engine::GameObject::Create("Link");
            link->transform().SetParent(parent, false);
            link->transform().SetLocalPosition({0, 0, 1});
            link->AddComponent<engine::BoxCollider>();
            parent = &link->transform();
        }
    });
}

void BM_StepsOfCollidersOnAStaticObject(benchmark::State& state) {
    TimeColliderSteps(state, [](engine::GameObject& root, std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i)
            root.AddComponent<engine::BoxCollider>();
    });
}

// The largest inputs the readers accept, for --largest-accepted: each read once, with what it cost.

void LoadScene(const std::string& text) {
    benchmark::DoNotOptimize(engine::SceneFileReader::LoadText(text, "large.scene.json"));
}

std::string Replay(std::int64_t events) {
    std::string text;
    for (std::int64_t i = 0; i < events; ++i)
        text += "frame " + std::to_string(i / 2 + 1) + (i % 2 == 0 ? " key down space\n" : " key up space\n");
    return text;
}

void ParseReplay(const std::string& text) {
    benchmark::DoNotOptimize(engine::InputReplay::Parse(text, "large.replay"));
}

std::string SettingsFile(std::int64_t keys) {
    std::string text = Listed(keys, [](const std::string& index, const std::string&) {
        return "\"key" + index + "\":\"value " + index + "\"";
    });
    text.front() = '{';
    text.back() = '}';
    return text;
}

void ParseSettings(const std::string& text) {
    benchmark::DoNotOptimize(engine::Settings::Parse(text, "settings.json"));
}

// What the JSON reader counts against its value limit, for texts whose strings hold no commas or brackets.
std::size_t JsonValues(const std::string& text) {
    return 1 + static_cast<std::size_t>(std::count_if(
                   text.begin(), text.end(), [](char c) { return c == ',' || c == '[' || c == '{'; }));
}

struct LargestInput {
    const char* name;
    std::string (*text)(std::int64_t count);
    void (*read)(const std::string& text);
    std::uintmax_t byteLimit;
    // The count limit the reader enforces itself; 0 when only the size limits bound the count.
    std::int64_t countLimit;
};

bool Accepted(const LargestInput& input, const std::string& text) {
    return text.size() <= input.byteLimit && JsonValues(text) <= engine::JsonText::kValueLimit;
}

// The most entries within the input's limits: estimated from two smaller texts, then lowered until the
// text fits (longer numbers make the later entries longer).
std::int64_t LargestCount(const LargestInput& input) {
    if (input.countLimit > 0)
        return input.countLimit;
    constexpr std::int64_t kSample = 10'000;
    const std::string once = input.text(kSample);
    const std::string twice = input.text(2 * kSample);
    const auto perEntry = [&](auto measure) {
        return static_cast<double>(measure(twice) - measure(once)) / kSample;
    };
    const double bytes = perEntry([](const std::string& text) { return text.size(); });
    const double values = perEntry(JsonValues);
    auto count =
        static_cast<std::int64_t>(std::min(static_cast<double>(input.byteLimit) / bytes,
                                           static_cast<double>(engine::JsonText::kValueLimit) / values));
    while (!Accepted(input, input.text(count)))
        count -= count / 100 + 1;
    return count;
}

long long StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0)
            return std::stoll(line.substr(std::strlen(field)));
    }
    return 0;
}

// Times the one read of the input and counts the memory it took at its peak above what the program held
// before: the heap's free memory is handed back first, so that the read cannot hide in it.
void TimeLargest(benchmark::State& state, const LargestInput& input) {
    const std::int64_t count = LargestCount(input);
    const std::string text = input.text(count);
    long long peakKiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        const long long beforeKiB = StatusKiB("VmRSS:");
        state.ResumeTiming();
        input.read(text);
        peakKiB = StatusKiB("VmHWM:") - beforeKiB;
    }
    engine::Engine::Get().Reset();
    state.counters["entries"] = static_cast<double>(count);
    state.counters["input_MiB"] = static_cast<double>(text.size()) / (1 << 20);
    state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024;
}

const LargestInput kLargestInputs[] = {
    {"BM_LargestSceneChain", DeepChain, LoadScene, engine::InputFileLimit::kContent,
     static_cast<std::int64_t>(engine::SceneFileReader::kObjectLimit)},
    {"BM_LargestStateMachine", StateMachineScene, LoadScene, engine::InputFileLimit::kContent, 0},
    {"BM_LargestAnimatorController", [](std::int64_t states) { return Controller(states, 1); },
     ParseController, engine::InputFileLimit::kData, 0},
    {"BM_LargestInputActionMap", [](std::int64_t actions) { return InputActions(1, actions); },
     ParseInputActions, engine::InputFileLimit::kData, 0},
    {"BM_LargestCatalogue", Catalogue, ParseCatalogue, engine::InputFileLimit::kData, 0},
    {"BM_LargestAxesFile", AxesFile, ParseAxes, engine::InputFileLimit::kSmall, 0},
    {"BM_LargestReplay", Replay, ParseReplay, engine::InputFileLimit::kSmall, 0},
    {"BM_LargestSettings", SettingsFile, ParseSettings, engine::InputFileLimit::kSmall, 0},
    {"BM_LargestWebReply", ObjectOfMembers, ParseOrderedObject,
     static_cast<std::uintmax_t>(engine::WebRequest::kDefaultMaxBodyBytes), 0},
};

void RegisterLargestInputs() {
    for (const LargestInput& input : kLargestInputs)
        benchmark::RegisterBenchmark(input.name, TimeLargest, input)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
}

// The least of the repetitions' times.
double Least(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

struct Reader {
    const char* name;
    void (*run)(benchmark::State&);
    // The first of the three sizes: large enough that a cost of the size's square stands out.
    std::int64_t size;
};

const Reader kReaders[] = {
    {"BM_LoadDeepChain", BM_LoadDeepChain, 50'000},
    {"BM_WorldPositionsOfADeepChain", BM_WorldPositionsOfADeepChain, 50'000},
    {"BM_ParseCatalogue", BM_ParseCatalogue, 50'000},
    {"BM_LoadStateMachine", BM_LoadStateMachine, 25'000},
    {"BM_ParseObjectOfManyMembers", BM_ParseObjectOfManyMembers, 75'000},
    {"BM_LoadStateMachineVariables", BM_LoadStateMachineVariables, 25'000},
    {"BM_ParseInputActionsOfOneMap", BM_ParseInputActionsOfOneMap, 25'000},
    {"BM_ParseInputActionMaps", BM_ParseInputActionMaps, 10'000},
    {"BM_ParseAxesFile", BM_ParseAxesFile, 4'000},
    {"BM_ParseAnimatorStates", BM_ParseAnimatorStates, 25'000},
    {"BM_ParseAnimatorParameters", BM_ParseAnimatorParameters, 25'000},
    {"BM_TypeLineFeedsInOneEvent", BM_TypeLineFeedsInOneEvent, 120'000},
    {"BM_TypeTextEventsInOneFrame", BM_TypeTextEventsInOneFrame, 5'000},
    {"BM_FrameOfTouchesHeld", BM_FrameOfTouchesHeld, 7'500},
    {"BM_StepsOfABodyOverAColliderChain", BM_StepsOfABodyOverAColliderChain, 2'500},
    {"BM_StepsOfCollidersOnAStaticObject", BM_StepsOfCollidersOnAStaticObject, 5'000},
};

// Each reader runs at one, two and four times its size, a few times over. What counts is the least
// processor time of the repetitions: other programs on the machine only ever add to the time, and
// only the first repetition pays for touching fresh memory, so the least is the read on warm memory at
// every size. A repetition lasts long enough for a few reads of the smaller inputs.
void RegisterReaders() {
    constexpr int kRepetitions = 3;
    constexpr double kSecondsPerRepetition = 0.05;
    for (const Reader& reader : kReaders)
        benchmark::RegisterBenchmark(reader.name, reader.run)
            ->Arg(reader.size)
            ->Arg(2 * reader.size)
            ->Arg(4 * reader.size)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(kSecondsPerRepetition)
            ->Repetitions(kRepetitions)
            ->ComputeStatistics("least", Least)
            ->DisplayAggregatesOnly();
}

// Keeps, for each reader, the least processor time at each size, and prints what each doubling of
// the size cost.
class DoublingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "least")
                readers_[run.run_name.function_name].emplace_back(std::stoll(run.run_name.args),
                                                                  run.GetAdjustedCPUTime());
        }
    }

    void PrintDoublings() {
        for (auto& [reader, times] : readers_) {
            std::sort(times.begin(), times.end());
            std::printf("%s: each doubling costs", reader.c_str());
            for (std::size_t i = 1; i < times.size(); ++i)
                std::printf(" %.2f", times[i].second / times[i - 1].second);
            std::printf(" times (at most 2.5)\n");
        }
    }

private:
    std::map<std::string, std::vector<std::pair<long long, double>>> readers_;
};

}  // namespace

int main(int argc, char** argv) {
    // --largest-accepted reads the largest input of each reader once instead of timing the doublings.
    const auto largest = std::find(argv + 1, argv + argc, std::string_view("--largest-accepted"));
    if (largest != argv + argc) {
        std::rotate(largest, largest + 1, argv + argc);
        --argc;
        RegisterLargestInputs();
    } else {
        RegisterReaders();
    }
    benchmark::Initialize(&argc, argv);
    DoublingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintDoublings();
    benchmark::Shutdown();
    return 0;
}
