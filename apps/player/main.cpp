#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "apps/player/PlayerDisplay.h"
#include "apps/player/PlayerOptions.h"
#include "apps/player/QuitSignals.h"
#include "apps/player/RunStatus.h"
#include "apps/player/StateExport.h"
#include "platform/audio/output/AudioOutput.h"
#include "platform/content/BundleDownload.h"
#include "platform/core/app/Application.h"
#include "platform/core/app/ExceptionText.h"
#include "platform/core/app/Settings.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/loop/WallClock.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/World.h"
#include "platform/core/scene/SceneCatalog.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/display/Display.h"
#include "platform/input/events/InputReplay.h"
#include "platform/nav/NavAreaTable.h"
#include "platform/net/WebRequests.h"
#include "platform/physics/layers/LayerTable.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

constexpr int kCannotStart = 1;
constexpr int kDefaultFramesPerSecond = 60;
constexpr int kBadArguments = 2;
constexpr int kCannotWriteOutput = 1;
constexpr std::chrono::seconds kStatusInterval{5};

// A run on the virtual clock starts its random source and its local time from these.
constexpr int kVirtualRunSeed = 1;
constexpr std::chrono::sys_seconds kVirtualRunStart{std::chrono::seconds{1'704'067'200}};  // 2024-01-01 UTC

// A reason the game cannot start, shown on standard error.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game library is built beside the player.
std::filesystem::path GameLibraryPath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libBrenloch.so";
}

void LoadGameLibrary() {
    const auto library = GameLibraryPath();
    void* game = dlopen(library.c_str(), RTLD_NOW);
    if (game == nullptr)
        throw StartError(std::string("cannot load the game library: ") + dlerror());
    using RegisterTypes = void (*)();
    auto registerTypes = reinterpret_cast<RegisterTypes>(dlsym(game, "BrenlochRegisterTypes"));
    if (registerTypes == nullptr)
        throw StartError(library.string() + " has no registration entry point BrenlochRegisterTypes");
    registerTypes();
}

void UseContent(const std::filesystem::path& content) {
    std::error_code error;
    if (!std::filesystem::is_directory(content, error))
        throw StartError("the content folder " + content.string() + " does not exist");
    engine::Settings::SetCurrent(engine::Settings::Load(content));
    engine::ContentFolder::Use(content);
    engine::LayerTable::SetCurrent(engine::LayerTable::LoadFromContent(content));
    engine::NavAreaTable::SetCurrent(engine::NavAreaTable::LoadFromContent(content));
    engine::SceneManager::SetCatalog(engine::SceneCatalog::Load(content));
}

void OpenPreferences(const PlayerOptions& options) {
    const auto folder = options.data ? options.data : engine::PlayerPrefs::DefaultDataFolder();
    if (!folder)
        throw StartError("no data folder: give --data DIR, or set XDG_DATA_HOME or HOME");
    engine::Application::SetPersistentDataPath(folder->string());
    // A store that cannot be opened is logged and kept in memory: the game still runs.
    engine::PlayerPrefs::Open(*folder);
}

void LoadFirstScene() {
    const std::string firstScene = engine::Settings::current().Require("first_scene");
    if (!engine::SceneManager::LoadScene(firstScene).IsValid())
        throw StartError("the first scene '" + firstScene + "' did not load");
}

// On the virtual clock a run depends on its frames alone, not on the machine's or the servers' speed:
// every frame waits for the I/O in flight (no longer than a download may take), the random source
// starts from a fixed seed, and the local time starts at a fixed moment and moves with the virtual
// clock.
void MakeRunRepeatable() {
    engine::WebRequests::SetFramesWaitOnVirtualClock(true);
    engine::WebRequests::SetFrameWaitLimit(std::chrono::seconds(engine::BundleDownload::TimeLimitSeconds()));
    engine::Random::InitState(kVirtualRunSeed);
    engine::WallClock::FollowEngineClock(kVirtualRunStart);
}

bool ShouldStop(const PlayerOptions& options, int framesRun, engine::Engine& engine) {
    if (engine::Application::quitRequested() || QuitSignals::received() != 0 ||
        engine::Display::closeRequested())
        return true;
    if (options.frames)
        return framesRun >= *options.frames;
    // A hair of tolerance, so a virtual clock's summed frame deltas meet the limit on time.
    return options.seconds && engine.clock().Now() >= *options.seconds - 1e-9;
}

// Whether the frame about to run is the last one the run's limit allows.
bool IsLastFrame(const PlayerOptions& options, int frame, engine::Engine& engine) {
    if (options.frames)
        return frame >= *options.frames;
    const engine::VirtualClock* clock = engine.virtualClock();
    return options.seconds && clock != nullptr &&
           clock->Now() + clock->frameDelta() >= *options.seconds - 1e-9;
}

// Keeps a real-time run at the application's target frame rate.
void WaitForNextFrame(std::chrono::steady_clock::time_point& nextFrame) {
    const int rate = engine::Application::targetFrameRate();
    const int framesPerSecond = rate > 0 ? rate : kDefaultFramesPerSecond;
    nextFrame += std::chrono::microseconds(1'000'000 / framesPerSecond);
    std::this_thread::sleep_until(nextFrame);
}

// The replay is read before anything starts, so a bad file stops the player before any frame runs.
std::optional<engine::InputReplay> LoadReplay(const PlayerOptions& options) {
    if (!options.replay)
        return std::nullopt;
    try {
        return engine::InputReplay::Load(*options.replay);
    } catch (const engine::InputReplay::FormatError& error) {
        throw StartError(std::string("bad replay: ") + error.what());
    }
}

void ReportReplay(const engine::InputReplay& replay) {
    std::fprintf(stderr, "player: replay fed %zu of %zu events\n", replay.fedCount(), replay.eventCount());
}

void AnnounceRealTimeRun() {
    std::fprintf(stderr, "player: running at real time, a status line every %lld s; Ctrl-C ends the run\n",
                 static_cast<long long>(kStatusInterval.count()));
}

void ReportStatusWhenDue(RunStatus& status, int frames) {
    const auto now = RunStatus::Clock::now();
    if (!status.IsDue(now))
        return;
    const std::string line = status.Report(now, frames, engine::SceneManager::GetActiveScene().name(),
                                           engine::World::Current().objectCount());
    std::fprintf(stderr, "%s\n", line.c_str());
}

void ReportWhyStopped() {
    if (const int signal = QuitSignals::received())
        std::fprintf(stderr, "player: SIG%s received, quitting\n", sigabbrev_np(signal));
    else if (engine::Display::closeRequested())
        std::fprintf(stderr, "player: the window was closed, quitting\n");
}

void RunFrames(const PlayerOptions& options, engine::Engine& engine,
               std::optional<engine::InputReplay>& replay, PlayerDisplay& display) {
    const bool paced = options.PacedAtFrameRate();
    auto nextFrame = std::chrono::steady_clock::now();
    RunStatus status(nextFrame, kStatusInterval);
    if (paced)
        AnnounceRealTimeRun();
    for (int frames = 0; !ShouldStop(options, frames, engine); ++frames) {
        if (replay)
            replay->QueueDue(frames + 1, engine.clock().Now());
        if (IsLastFrame(options, frames + 1, engine))
            display.BeforeLastFrame();
        engine.loop().RunFrame();
        if (paced) {
            WaitForNextFrame(nextFrame);
            ReportStatusWhenDue(status, frames + 1);
        }
    }
    ReportWhyStopped();
}

// The world as the frames left it, before the quit messages change it.
bool ExportState(const PlayerOptions& options) {
    if (!options.exportState)
        return true;
    try {
        StateExport::Write(*options.exportState);
        return true;
    } catch (const StateExport::WriteError& error) {
        std::fprintf(stderr, "player: %s\n", error.what());
        return false;
    }
}

int Run(const PlayerOptions& options) {
    // First of all, so a signal during the start still ends the run through the quit path.
    QuitSignals::Install();
    auto replay = LoadReplay(options);
    // Before anything starts, so a missing display stops the player at once.
    PlayerDisplay display(options);
    UseContent(options.content);
    OpenPreferences(options);
    LoadGameLibrary();
    engine::Engine& engine = engine::Engine::Get();
    if (options.UsesRealClock())
        engine.UseRealClock();
    else
        MakeRunRepeatable();
    if (options.audioOut && !engine::AudioOutput::WriteToFile(*options.audioOut))
        throw StartError("cannot write the sound to " + options.audioOut->string());
    // A window is played by a person, who hears the game; without a device it goes on silent.
    if (options.window && !options.audioOut)
        engine::AudioOutput::OpenDefaultDevice();
    LoadFirstScene();
    RunFrames(options, engine, replay, display);
    const bool mixed = engine::AudioOutput::Close();
    if (replay)
        ReportReplay(*replay);
    const bool exported = ExportState(options);
    const bool displayed = display.Finish();
    engine.SendApplicationQuit();
    engine::PlayerPrefs::OnApplicationQuit();
    return exported && displayed && mixed ? engine::Application::exitCode() : kCannotWriteOutput;
}

}  // namespace

int main(int argc, char** argv) {
    PlayerOptions options;
    try {
        options = PlayerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const PlayerOptions::UsageError& error) {
        std::fprintf(stderr, "player: %s\nRun 'player --help' for the options.\n", error.what());
        return kBadArguments;
    }
    if (options.help) {
        std::fputs(PlayerOptions::Usage(), stdout);
        return EXIT_SUCCESS;
    }
    try {
        return Run(options);
    } catch (const std::exception& error) {
        // Start errors, missing settings (SettingsError) and an unreadable catalogue (AssetError).
        std::fprintf(stderr, "player: %s\n", engine::ExceptionText::Describe(error).c_str());
        return kCannotStart;
    }
}
