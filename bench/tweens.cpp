// Per-frame cost of 10,000 running tweens, against the plain baseline of a loop that evaluates the
// same eases and writes the same values. Prints tween frame time / baseline time (target: at most 2);
// the ratio counter gives the same from frames timed alternately, which a busy machine disturbs less.
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/RatioReporter.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenManager.h"

using namespace engine;

namespace {

constexpr int tweenCount = 10000;
constexpr float frameDelta = 1.0f / 60.0f;
constexpr float tweenDuration = 2.0f;
constexpr int easeCount = static_cast<int>(Ease::InOutBounce);  // Linear .. InOutBounce

Ease EaseFor(int index) {
    return static_cast<Ease>(1 + index % easeCount);
}

class TweenField {
public:
    TweenField() : values_(tweenCount, 0.0f) {
        for (int i = 0; i < tweenCount; ++i) {
            float* slot = &values_[static_cast<std::size_t>(i)];
            Tweens::To([slot] { return *slot; }, [slot](const float& v) { *slot = v; }, 1.0f, tweenDuration)
                .SetEase(EaseFor(i))
                .SetLoops(-1, LoopType::Yoyo);
        }
        TweenManager::Main().Update(0.0f, 0.0f);
    }
    ~TweenField() { TweenManager::Main().KillAll(); }

    void Frame() { TweenManager::Main().Update(frameDelta, frameDelta); }
    float sample() const { return values_[tweenCount / 2]; }

private:
    std::vector<float> values_;
};

class PlainLoop {
public:
    PlainLoop() : values_(tweenCount, 0.0f) {}

    void Frame() {
        time_ += frameDelta;
        float t = time_ / tweenDuration;
        t -= static_cast<float>(static_cast<int>(t));
        for (int i = 0; i < tweenCount; ++i) {
            values_[static_cast<std::size_t>(i)] = Easing::Evaluate(EaseFor(i), t);
        }
    }
    float sample() const { return values_[tweenCount / 2]; }

private:
    std::vector<float> values_;
    float time_ = 0.0f;
};

void BM_TweenFrame(benchmark::State& state) {
    TweenField field;
    for (auto _ : state) {
        field.Frame();
        benchmark::DoNotOptimize(field.sample());
    }
}

void BM_PlainEaseLoop(benchmark::State& state) {
    PlainLoop loop;
    for (auto _ : state) {
        loop.Frame();
        benchmark::DoNotOptimize(loop.sample());
    }
}

template <class Work>
double Seconds(Work& work) {
    auto start = std::chrono::steady_clock::now();
    work.Frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_TweenFrameVsPlainLoop(benchmark::State& state) {
    TweenField field;
    PlainLoop loop;
    double tweenSeconds = 0.0;
    double plainSeconds = 0.0;
    for (auto _ : state) {
        tweenSeconds += Seconds(field);
        plainSeconds += Seconds(loop);
        benchmark::DoNotOptimize(field.sample() + loop.sample());
    }
    state.counters["ratio"] = plainSeconds > 0.0 ? tweenSeconds / plainSeconds : 0.0;
}

}  // namespace

BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainEaseLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenFrameVsPlainLoop)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return brenloch::bench::RunAndPrintRatio(
        argc, argv, "BM_TweenFrame", "BM_PlainEaseLoop",
        "10,000 tweens per frame / plain ease loop = %.2f (target <= 2)\n");
}
