// Per-frame cost of 10,000 running tweens, against the plain baseline of a loop that evaluates the
// same eases and writes the same values. Prints tween frame time / baseline time (target: at most 2);
// the ratio counter gives the same from frames timed alternately, which a busy machine disturbs less.
// Also prints the allocations of starting a transform tween once the manager has warmed up, as a mover
// does each leg: it kills the transform's tween and starts the next (target: none).
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/CountingAllocator.h"
#include "bench/RatioReporter.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TransformTweens.h"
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

    // The tweens' yoyo: forwards on even loops, backwards on odd ones, so each value is the tween's.
    void Frame() {
        time_ += frameDelta;
        const float loops = time_ / tweenDuration;
        const int loop = static_cast<int>(loops);
        float t = loops - static_cast<float>(loop);
        if (loop % 2 == 1) {
            t = 1.0f - t;
        }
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
    double framesAlike = 0.0;
    for (auto _ : state) {
        tweenSeconds += Seconds(field);
        plainSeconds += Seconds(loop);
        framesAlike += field.sample() == loop.sample() ? 1.0 : 0.0;
    }
    state.counters["ratio"] = plainSeconds > 0.0 ? tweenSeconds / plainSeconds : 0.0;
    // 1 when both wrote the same value every frame: the loop did the tweens' work, no less.
    state.counters["alike"] = framesAlike / static_cast<double>(state.iterations());
}

constexpr int moverCount = 200;
constexpr int legsPerMover = 20;

// Movers that each start a new move tween every leg, killing the one before.
class MoverLegs {
public:
    MoverLegs() {
        for (int i = 0; i < moverCount; ++i) {
            movers_.push_back(engine::GameObject::Create("Mover"));
        }
    }
    ~MoverLegs() { engine::Engine::Get().Reset(); }

    void Leg(int leg) {
        const float height = static_cast<float>(leg % 2);
        for (const engine::Ref<engine::GameObject>& mover : movers_) {
            TransformTweens::Kill(mover->transform());
            TransformTweens::Move(mover->transform(), {0.0f, height, 0.0f}, 1.0f).SetEase(Ease::InOutSine);
        }
        TweenManager::Main().Update(frameDelta, frameDelta);
    }

private:
    std::vector<engine::Ref<engine::GameObject>> movers_;
};

double AllocationsPerStartedTween() {
    MoverLegs legs;
    for (int leg = 0; leg < legsPerMover; ++leg) {
        legs.Leg(leg);  // warms the manager up
    }
    const long long before = bench::allocationCount;
    for (int leg = 0; leg < legsPerMover; ++leg) {
        legs.Leg(leg);
    }
    return static_cast<double>(bench::allocationCount - before) / (moverCount * legsPerMover);
}

}  // namespace

BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond)->Apply(brenloch::bench::FastestOfRepetitions);
BENCHMARK(BM_PlainEaseLoop)->Unit(benchmark::kMicrosecond)->Apply(brenloch::bench::FastestOfRepetitions);
BENCHMARK(BM_TweenFrameVsPlainLoop)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    const int status = brenloch::bench::RunAndPrintFastestRatio(
        argc, argv, "BM_TweenFrame", "BM_PlainEaseLoop",
        "10,000 tweens per frame / plain ease loop = %.2f (target <= 2)\n");
    std::printf("allocations per started tween of a warm manager = %.2f (target 0)\n",
                AllocationsPerStartedTween());
    return status;
}
