// One frame of the touch gesture reader during a replayed drag and during a pinch, each with empty
// handlers on the nine events the touch camera subscribes, against the same frame's reads of the older
// input manager done bare. Prints the ratio (goal: at most 4) and the heap allocations per frame after
// the first (goal: none).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/CountingAllocator.h"
#include "bench/RatioReporter.h"
#include "platform/core/app/Screen.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/events/InputEvent.h"
#include "platform/input/legacy/Input.h"
#include "src/camera/touch/TouchGestureReader.h"

namespace {

using brenloch::TouchGestureReader;
using engine::InputEvent;
using engine::TouchPhase;
using engine::Vector3;

// A reader on a fresh engine with empty handlers on the camera's nine events, and `touches` fingers
// down and already moved past the drag threshold (one finger drags, two pinch).
class GestureFrame {
public:
    explicit GestureFrame(int touches) {
        engine::Engine::Get().Reset();
        engine::Screen::SetResolution(1920, 1080, engine::FullScreenMode::Windowed);
        engine::InputSystem::Reset();
        reader_ = engine::GameObject::Create("Camera")->AddComponent<TouchGestureReader>();
        TouchGestureReader& reader = *reader_;
        reader.Tapped.Add([](Vector3, bool, bool) {});
        reader.DragStarted.Add([](Vector3, bool) {});
        reader.DragMoved.Add([](Vector3, Vector3, Vector3) {});
        reader.DragEnded.Add([](Vector3, Vector3) {});
        reader.PointerPressed.Add([](Vector3) {});
        reader.PointerReleased.Add([] {});
        reader.PinchStarted.Add([](Vector3, float) {});
        reader.PinchInfoChanged.Add([](const brenloch::PinchInfo&) {});
        reader.PinchEnded.Add([] {});
        for (int finger = 0; finger < touches; ++finger)
            engine::InputSystem::QueueEvent(
                InputEvent::Touch(finger + 1, TouchPhase::Began, {500.0f + 400.0f * finger, 500.0f}));
        NextFrame();
        for (int finger = 0; finger < touches; ++finger)
            engine::InputSystem::QueueEvent(
                InputEvent::Touch(finger + 1, TouchPhase::Moved, {700.0f + 400.0f * finger, 600.0f}));
        NextFrame();
        NextFrame();
    }
    ~GestureFrame() { engine::Engine::Get().Reset(); }

    void Recognise() { reader_->Recognise(); }

private:
    void NextFrame() {
        engine::InputSystem::Update();
        reader_->Recognise();
    }

    engine::Ref<TouchGestureReader> reader_;
};

// What the reader reads of the older input manager in one frame, done bare.
Vector3 BareReads() {
    const int count = engine::Input::touchCount();
    Vector3 sum;
    for (const engine::Touch& touch : engine::Input::touches())
        sum = sum + Vector3(touch.position.x, touch.position.y, 0.0f);
    const bool mouse = engine::Input::GetMouseButton(0);
    return sum + engine::Input::mousePosition() * static_cast<float>(count + (mouse ? 1 : 0));
}

void RunFrames(benchmark::State& state, int touches, bool bare) {
    GestureFrame frame(touches);
    frame.Recognise();
    const long long before = bench::allocationCount.load();
    for (auto _ : state) {
        if (bare)
            benchmark::DoNotOptimize(BareReads());
        else
            frame.Recognise();
    }
    state.counters["allocations/frame"] =
        static_cast<double>(bench::allocationCount.load() - before) / static_cast<double>(state.iterations());
}

void BM_ReaderDuringDrag(benchmark::State& state) {
    RunFrames(state, 1, false);
}
BENCHMARK(BM_ReaderDuringDrag);

void BM_BareReadsDuringDrag(benchmark::State& state) {
    RunFrames(state, 1, true);
}
BENCHMARK(BM_BareReadsDuringDrag);

void BM_ReaderDuringPinch(benchmark::State& state) {
    RunFrames(state, 2, false);
}
BENCHMARK(BM_ReaderDuringPinch);

void BM_BareReadsDuringPinch(benchmark::State& state) {
    RunFrames(state, 2, true);
}
BENCHMARK(BM_BareReadsDuringPinch);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    brenloch::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.Has("BM_ReaderDuringDrag", "BM_BareReadsDuringDrag"))
        std::printf("gesture reader frame / bare input reads, drag: %.2f (goal <= 4)\n",
                    reporter.Ratio("BM_ReaderDuringDrag", "BM_BareReadsDuringDrag"));
    if (reporter.Has("BM_ReaderDuringPinch", "BM_BareReadsDuringPinch"))
        std::printf("gesture reader frame / bare input reads, pinch: %.2f (goal <= 4)\n",
                    reporter.Ratio("BM_ReaderDuringPinch", "BM_BareReadsDuringPinch"));
    benchmark::Shutdown();
    return 0;
}
