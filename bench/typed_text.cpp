// One typed text event of 10,000, 20,000 and 40,000 characters into the code editor (a multi-line field
// with its overlay, gutter and auto-indent): the cost of the edit should grow linearly with its length.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/input/events/InputEvent.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/AutoIndent.h"
#include "src/coding/editor/CodeEditor.h"

namespace {

// A program line of twenty characters; the event types it over and over.
constexpr std::string_view kLine = "robot step 1 say 2\n";

engine::Ref<engine::TMP_InputField> MakeEditor() {
    auto object = engine::GameObject::Create("Editor");
    auto field = object->AddComponent<engine::TMP_InputField>();
    field->SetLineType(engine::InputFieldLineType::MultiLineNewline);
    field->SetTextComponent(engine::GameObject::Create("Label")->AddComponent<engine::TextMeshProUGUI>());
    auto editor = object->AddComponent<brenloch::CodeEditor>();
    editor->inputField = field;
    editor->overlayText = engine::GameObject::Create("Overlay")->AddComponent<engine::TextMeshProUGUI>();
    editor->lineNumbersText = engine::GameObject::Create("Gutter")->AddComponent<engine::TextMeshProUGUI>();
    object->AddComponent<brenloch::AutoIndent>();
    engine::Engine::Get().loop().RunFrame();
    field->ActivateInputField();
    return field;
}

void TypeOneLongEvent(benchmark::State& state) {
    std::string typed;
    while (typed.size() < static_cast<std::size_t>(state.range(0)))
        typed += kLine;
    typed.resize(static_cast<std::size_t>(state.range(0)));
    const engine::InputEvent event = engine::InputEvent::Text(typed);
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Get().Reset();
        auto field = MakeEditor();
        state.ResumeTiming();
        field->ProcessTyped(event, false, false);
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
