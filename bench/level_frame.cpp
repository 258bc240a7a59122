// One frame of demo level 1 played headless, as `scripts/check-demo-level` plays it (the Level1 scene from
// the bundled content, content/replays/level1.replay, nothing saved at the start, no backend listening),
// against the 16.6 ms a frame may take at 60 frames per second. The level starts over every 450 frames,
// the whole walk from the spawn past the done flag, so the time per frame averages its quiet frames and
// the ones that save. Prints the share of the frame budget (target: at most 0.05).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "bench/RatioReporter.h"
#include "platform/core/app/Settings.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/scene/SceneCatalog.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/input/events/InputReplay.h"
#include "platform/physics/layers/LayerTable.h"
#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/save/SaveStore.h"

extern "C" void BrenlochRegisterTypes();

namespace {

constexpr int kLevelFrameRunFrames = 450;
constexpr int kLevelFrameLevel = 1;
constexpr double kLevelFrameBudgetNanoseconds = 16.6e6;
const char* const kLevelFrameScene = "Level1";
const char* const kLevelFrameName = "BM_DemoLevelFrame";

std::filesystem::path LevelFrameContent() {
    return std::filesystem::path(BRENLOCH_SOURCE_DIR) / "content";
}

// What the player sets up before its first frame: the content's settings, layers and scene catalogue,
// preferences in a fresh folder, and the game's types.
void SetUpLevelFramePlayer(const std::filesystem::path& data) {
    const std::filesystem::path content = LevelFrameContent();
    engine::Settings::SetCurrent(engine::Settings::Load(content));
    engine::ContentFolder::Use(content);
    engine::LayerTable::SetCurrent(engine::LayerTable::LoadFromContent(content));
    engine::SceneManager::SetCatalog(engine::SceneCatalog::Load(content));
    engine::PlayerPrefs::Open(data);
    BrenlochRegisterTypes();
}

// One play of the level from its start with nothing saved, fed the replay frame by frame.
class LevelFramePlay {
public:
    LevelFramePlay() : replay_(engine::InputReplay::Load(LevelFrameContent() / "replays/level1.replay")) {
        brenloch::SaveStore::DeleteAll();
        engine::SceneManager::LoadScene(kLevelFrameScene);
        started_ = engine::Engine::Get().clock().Now();
    }

    bool finished() const { return frames_ == kLevelFrameRunFrames; }

    void RunFrame() {
        engine::Engine& engine = engine::Engine::Get();
        replay_.QueueDue(++frames_, engine.clock().Now() - started_);
        engine.loop().RunFrame();
    }

private:
    engine::InputReplay replay_;
    double started_ = 0;
    int frames_ = 0;
};

void BM_DemoLevelFrame(benchmark::State& state) {
    std::optional<LevelFramePlay> play;
    play.emplace();
    int plays = 0;
    for (auto _ : state) {
        if (play->finished()) {
            state.PauseTiming();
            const bool levelDone = brenloch::SaveStore::FindLevelRecord(kLevelFrameLevel).has_value();
            if (levelDone)
                play.emplace();
            state.ResumeTiming();
            if (!levelDone) {
                state.SkipWithError("the level was not finished: no level record after a whole play");
                break;
            }
            ++plays;
        }
        play->RunFrame();
    }
    state.counters["plays"] = plays;
}
BENCHMARK(BM_DemoLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    char folderTemplate[] = "/tmp/bench-level-frame-XXXXXX";
    const char* data = mkdtemp(folderTemplate);
    if (data == nullptr)
        return EXIT_FAILURE;
    SetUpLevelFramePlayer(data);
    const int status = brenloch::bench::RunAndPrintShareOfBudget(
        argc, argv, kLevelFrameName, kLevelFrameBudgetNanoseconds,
        "demo level 1 frame: %.3f of a 16.6 ms frame (target <= 0.05)\n");
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(data);
    return status;
}
