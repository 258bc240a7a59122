#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "PlayerOptions.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"

namespace {

constexpr int kDefaultFramesPerSecond = 60;

// The game library is built beside the player.
std::filesystem::path GameLibraryPath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libBrenloch.so";
}

bool LoadGame() {
    const auto library = GameLibraryPath();
    void* game = dlopen(library.c_str(), RTLD_NOW);
    if (game == nullptr) {
        std::fprintf(stderr, "player: cannot load the game library: %s\n", dlerror());
        return false;
    }
    using RegisterTypes = void (*)();
    auto registerTypes = reinterpret_cast<RegisterTypes>(dlsym(game, "BrenlochRegisterTypes"));
    if (registerTypes == nullptr) {
        std::fprintf(stderr, "player: %s has no registration entry point\n", library.c_str());
        return false;
    }
    registerTypes();
    return true;
}

bool ReachedLimit(const PlayerOptions& options, long frames, engine::Engine& engine) {
    if (options.frames && frames >= *options.frames)
        return true;
    // A hair of tolerance, so a virtual clock's summed frame deltas meet the limit on time.
    return options.seconds && engine.clock().Now() >= *options.seconds - 1e-9;
}

// Keeps a real-time run at the application's target frame rate.
void WaitForNextFrame(std::chrono::steady_clock::time_point& nextFrame) {
    const int rate = engine::Application::targetFrameRate();
    const int framesPerSecond = rate > 0 ? rate : kDefaultFramesPerSecond;
    nextFrame += std::chrono::microseconds(1'000'000 / framesPerSecond);
    std::this_thread::sleep_until(nextFrame);
}

int Run(const PlayerOptions& options) {
    engine::Engine& engine = engine::Engine::Get();
    if (options.realTime) {
        engine.UseRealClock();
    } else {
        engine.UseVirtualClock();
    }
    if (!LoadGame())
        return EXIT_FAILURE;
    if (options.content && !std::filesystem::is_directory(*options.content)) {
        std::fprintf(stderr, "player: no content folder at %s; running an empty world\n",
                     options.content->c_str());
    }

    auto nextFrame = std::chrono::steady_clock::now();
    for (long frames = 0; !engine::Application::quitRequested() && !ReachedLimit(options, frames, engine);
         ++frames) {
        engine.loop().RunFrame();
        if (options.realTime)
            WaitForNextFrame(nextFrame);
    }
    engine.SendApplicationQuit();
    engine.Reset();
    return engine::Application::exitCode();
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = PlayerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "player: %s\n%s", error.c_str(), PlayerOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(PlayerOptions::Usage(), stdout);
        return EXIT_SUCCESS;
    }
    return Run(*options);
}
