// Mixing 64 playing 3D sources for one second of output at 48 kHz, as a sound device asks for it (the
// main thread hands over the voices once a frame at 60 frames a second; the mix renders blocks of 512
// frames), against a bare loop that sums the same samples with the same gains into the same blocks.
// Prints mix time / bare loop time (target: at most 1.5) and the allocations of the mix once warm
// (target: none).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "bench/CountingAllocator.h"
#include "bench/RatioReporter.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioPlayback.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/mixing/VoiceMixer.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"

using namespace engine;

namespace {

constexpr int kSources = 64;
constexpr int kFrequency = 48000;
constexpr int kFramesPerSecond = 60;
constexpr std::size_t kBlockFrames = 512;
constexpr std::size_t kClipFrames = kFrequency / 2;

void PutUint(std::string& into, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        into += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Half a second of a 16-bit mono tone at the output's rate, loaded as the engine loads a clip.
Ref<AudioClip> ToneClip() {
    std::string data;
    for (std::size_t i = 0; i < kClipFrames; ++i)
        PutUint(data,
                static_cast<std::uint16_t>(
                    std::lround(16000.0 * std::sin(2.0 * std::numbers::pi * 440.0 * i / kFrequency))),
                2);
    std::string file = "RIFF";
    PutUint(file, static_cast<std::uint32_t>(36 + data.size()), 4);
    file += "WAVEfmt ";
    for (const auto& [value, bytes] :
         {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {48000u, 4}, {96000u, 4}, {2u, 2}, {16u, 2}})
        PutUint(file, value, bytes);
    file += "data";
    PutUint(file, static_cast<std::uint32_t>(data.size()), 4);
    const auto path = std::filesystem::temp_directory_path() / "bench_audio_mix_tone.wav";
    std::ofstream(path, std::ios::binary) << file << data;
    Ref<AudioClip> clip = AudioClip::Load(path);
    std::filesystem::remove(path);
    return clip;
}

// 64 looping 3D sources around a listener at the origin, each at its own distance and side.
class Scene {
public:
    Scene() {
        Engine::Get().Reset();
        GameObject::Create("Ears")->AddComponent<AudioListener>();
        const Ref<AudioClip> clip = ToneClip();
        for (int i = 0; i < kSources; ++i) {
            const float angle = static_cast<float>(i) * 0.4f;
            auto object = GameObject::Create("Speaker");
            object->transform().SetPosition(
                {std::cos(angle) * (2.0f + i), 0.0f, std::sin(angle) * (2.0f + i)});
            auto source = object->AddComponent<AudioSource>();
            source->SetClip(clip);
            source->SetLoop(true);
            source->SetSpatialBlend(1.0f);
            source->Play();
        }
        voices_.reserve(VoiceMixer::kMaximumVoices);
    }
    ~Scene() { Engine::Get().Reset(); }

    // What the main thread does once a frame.
    void HandOver(VoiceMixer& mixer) {
        voices_.clear();
        AudioPlayback::CollectVoices(voices_, kFrequency);
        mixer.Publish(voices_, {});
    }
    const std::vector<AudioVoice>& voices() const { return voices_; }

private:
    std::vector<AudioVoice> voices_;
};

// Calls `block` for each block of one second of output, and `frame` before each frame's share.
template <class Frame, class Block>
void OneSecond(std::vector<float>& out, Frame&& frame, Block&& block) {
    std::size_t owed = 0;
    for (int f = 0; f < kFramesPerSecond; ++f) {
        frame();
        owed += kFrequency / kFramesPerSecond;
        while (owed > 0) {
            const std::size_t frames = std::min(owed, kBlockFrames);
            block(std::span<float>(out.data(), 2 * frames));
            owed -= frames;
        }
    }
}

void BM_MixSecondOf64Sources(benchmark::State& state) {
    Scene scene;
    VoiceMixer mixer(kFrequency);
    std::vector<float> out(2 * kBlockFrames);
    const auto mixOneSecond = [&] {
        OneSecond(
            out, [&] { scene.HandOver(mixer); }, [&](std::span<float> block) { mixer.Render(block); });
    };
    mixOneSecond();
    const long long before = bench::allocationCount.load();
    mixOneSecond();
    state.counters["allocations"] = static_cast<double>(bench::allocationCount.load() - before);
    for (auto _ : state) {
        mixOneSecond();
        benchmark::DoNotOptimize(out.data());
    }
}

// The same samples times the same gains, summed with no hand-over, matching or clamping.
void BM_BareSumOf64Sources(benchmark::State& state) {
    Scene scene;
    VoiceMixer mixer(kFrequency);
    scene.HandOver(mixer);
    const std::vector<AudioVoice>& voices = scene.voices();
    std::vector<std::size_t> positions(voices.size(), 0);
    std::vector<float> out(2 * kBlockFrames);
    const auto sum = [&](std::span<float> block) {
        std::fill(block.begin(), block.end(), 0.0f);
        for (std::size_t v = 0; v < voices.size(); ++v) {
            const float* samples = voices[v].samples->data();
            const float left = voices[v].gainLeft;
            const float right = voices[v].gainRight;
            // Straight runs up to the end of the clip, then round to its start.
            for (std::size_t i = 0; i < block.size() / 2;) {
                const std::size_t run = std::min(block.size() / 2 - i, kClipFrames - positions[v]);
                const float* from = samples + positions[v];
                float* into = block.data() + 2 * i;
                for (std::size_t k = 0; k < run; ++k) {
                    into[2 * k] += from[k] * left;
                    into[2 * k + 1] += from[k] * right;
                }
                i += run;
                positions[v] = (positions[v] + run) % kClipFrames;
            }
        }
    };
    for (auto _ : state) {
        OneSecond(
            out, [] {}, sum);
        benchmark::DoNotOptimize(out.data());
    }
}

BENCHMARK(BM_MixSecondOf64Sources)
    ->Unit(benchmark::kMillisecond)
    ->Apply(brenloch::bench::FastestOfRepetitions);
BENCHMARK(BM_BareSumOf64Sources)->Unit(benchmark::kMillisecond)->Apply(brenloch::bench::FastestOfRepetitions);

}  // namespace

int main(int argc, char** argv) {
    return brenloch::bench::RunAndPrintFastestRatio(
        argc, argv, "BM_MixSecondOf64Sources", "BM_BareSumOf64Sources",
        "mix of 64 3D sources / bare sum: %.2f (target: at most 1.5)\n");
}
