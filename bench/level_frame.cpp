// One frame of level 1 played headless: the addressable scene Scenes/Level1 of the bundled content, with
// nothing saved at the start and played as a guest, so no backend is asked, the player walking down the
// corridor with W held and jumping now and then, so its motor and states, the level's state machines,
// the physics and the HUD all run. Against the 16.6 ms a frame may take at 60 frames per second; the
// level starts over every 240 frames, so the time per frame averages quiet frames and the ones where
// objectives change. Prints the share of the frame budget (target: at most 0.05) and the process's
// peak resident memory once level 1 has loaded.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "bench/BundledPlayer.h"
#include "bench/RatioReporter.h"
#include "platform/content/Addressables.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/input/events/InputReplay.h"
#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/save/SaveStore.h"

namespace {

constexpr int kLevelFrameRunFrames = 240;
constexpr int kLevelFrameLoadFrameLimit = 600;
// A play that leaves the player nearer its spawn than this did not walk.
constexpr float kLevelFrameWalkMetres = 3.0f;
constexpr double kLevelFrameBudgetNanoseconds = 16.6e6;
constexpr double kLevelFrameKibPerMib = 1024.0;
const char* const kLevelFrameScene = "Scenes/Level1";
const char* const kLevelFramePlayer = "Player";
const char* const kLevelFrameName = "BM_LevelFrame";
// Forward the whole play, a jump on the way.
const char* const kLevelFrameInput = R"(frame 1 key down w
frame 100 key down space
frame 102 key up space
frame 170 key down space
frame 172 key up space
)";

// The process's peak resident memory once level 1 had loaded the first time, in KiB; 0 before.
long levelFramePeakKib = 0;

float PlayerForward() {
    const auto player = engine::GameObject::Find(kLevelFramePlayer);
    return player == nullptr ? 0.0f : player->transform().position().z;
}

// One play of the level from its start with nothing saved, fed the input frame by frame.
class LevelFramePlay {
public:
    LevelFramePlay() : input_(engine::InputReplay::Parse(kLevelFrameInput, "level frame input")) {
        // A guest sends the backend nothing: a signed-in player's uploads need a session, which the
        // benchmark does not open, so a backend would refuse them.
        brenloch::SaveStore::DeleteAll();
        brenloch::SaveStore::SetGuestMode();
        auto handle = engine::Addressables::LoadSceneAsync(kLevelFrameScene);
        engine::Engine& engine = engine::Engine::Get();
        for (int frame = 0; frame < kLevelFrameLoadFrameLimit && !handle.isDone(); ++frame)
            engine.loop().RunFrame();
        loaded_ = handle.isDone() && handle.Status() == engine::AsyncOperationStatus::Succeeded;
        if (levelFramePeakKib == 0)
            levelFramePeakKib = brenloch::bench::PeakResidentKib();
        started_ = engine.clock().Now();
        spawn_ = PlayerForward();
    }

    bool loaded() const { return loaded_; }
    bool finished() const { return frames_ == kLevelFrameRunFrames; }
    bool walked() const { return PlayerForward() - spawn_ >= kLevelFrameWalkMetres; }

    void RunFrame() {
        engine::Engine& engine = engine::Engine::Get();
        input_.QueueDue(++frames_, engine.clock().Now() - started_);
        engine.loop().RunFrame();
    }

private:
    engine::InputReplay input_;
    bool loaded_ = false;
    double started_ = 0;
    float spawn_ = 0;
    int frames_ = 0;
};

void BM_LevelFrame(benchmark::State& state) {
    std::optional<LevelFramePlay> play;
    play.emplace();
    int plays = 0;
    for (auto _ : state) {
        if (play->finished() || !play->loaded()) {
            state.PauseTiming();
            const bool walked = play->loaded() && play->walked();
            if (walked)
                play.emplace();
            state.ResumeTiming();
            if (!walked) {
                state.SkipWithError("level 1 did not load, or the player did not walk down the corridor");
                break;
            }
            ++plays;
        }
        play->RunFrame();
    }
    state.counters["plays"] = plays;
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    char folderTemplate[] = "/tmp/bench-level-frame-XXXXXX";
    const char* data = mkdtemp(folderTemplate);
    if (data == nullptr)
        return EXIT_FAILURE;
    brenloch::bench::SetUpBundledPlayer(data);
    const int status = brenloch::bench::RunAndPrintShareOfBudget(
        argc, argv, kLevelFrameName, kLevelFrameBudgetNanoseconds,
        "level 1 frame: %.3f of a 16.6 ms frame (target <= 0.05)\n");
    std::printf("peak resident memory after level 1 loaded: %.1f MiB\n",
                static_cast<double>(levelFramePeakKib) / kLevelFrameKibPerMib);
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(data);
    return status;
}
