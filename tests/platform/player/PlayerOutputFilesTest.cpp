#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/player/PlayerFixture.h"
#include "tests/support/ScopedEnvironmentVariable.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/VirtualDisplay.h"

namespace brenloch::test::player_test {
namespace {

using testing::HasSubstr;

// Far more than a refused start takes; only a hang reaches it.
constexpr std::chrono::seconds kPatience{60};
constexpr int kFailed = 1;

// One of the player's output files: the arguments of a short run that writes it into FILE.
struct Output {
    const char* name;
    std::vector<std::string> arguments;
    // Only a window records: the run needs a display.
    bool window = false;
};

const Output kOutputs[] = {
    {"screenshot", {"--frames", "2", "--size", "64x48", "--screenshot"}},
    {"audio-out", {"--frames", "2", "--audio-out"}},
    {"export-state", {"--frames", "2", "--export-state"}},
    {"record", {"--window", "--size", "160x120", "--frames", "2", "--record"}, true},
};

class PlayerOutputFilesTest : public PlayerFixture {
protected:
    // The run writing `output` into `file`; the test fails when the player has not ended long after it
    // should have (it is then killed).
    PlayerRun RunWriting(const Output& output, const std::filesystem::path& file) {
        std::optional<VirtualDisplay> display;
        std::optional<ScopedEnvironmentVariable> displayName;
        if (output.window) {
            display.emplace();
            displayName.emplace("DISPLAY", display->name().c_str());
        }
        std::vector<std::string> arguments = output.arguments;
        arguments.push_back(file.string());
        const auto run = RunWithin(arguments, kPatience);
        EXPECT_TRUE(run) << "the player hung and was killed";
        return run.value_or(PlayerRun{-1, "", ""});
    }

    // Without a display of their own, pictures are drawn off screen.
    ScopedEnvironmentVariable noX_{"DISPLAY", nullptr};
    ScopedEnvironmentVariable noWayland_{"WAYLAND_DISPLAY", nullptr};
    ScopedEnvironmentVariable sdlChooses_{"SDL_VIDEODRIVER", nullptr};
    // The GL driver's allocations, left behind when SDL unloads it, are no leak of the player's.
    ScopedEnvironmentVariable glLeaks_{"LSAN_OPTIONS", "detect_leaks=0"};
};

TEST_F(PlayerOutputFilesTest, EveryOutputIsWrittenByAShortRun) {
    for (const Output& output : kOutputs) {
        SCOPED_TRACE(output.name);
        const auto file = folder_.path() / (std::string(output.name) + ".out");

        const PlayerRun run = RunWriting(output, file);

        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_GT(std::filesystem::file_size(file), 0u);
    }
}

// In place of each output: a pipe nobody reads, a link to a device that takes nothing, a folder. The
// player refuses it with a line naming it and what it is, and ends with status 1.
TEST_F(PlayerOutputFilesTest, APipeADeviceOrAFolderInAnOutputsPlaceIsRefusedAtOnce) {
    for (const Output& output : kOutputs) {
        for (const SpecialFile& kind : SpecialFiles()) {
            SCOPED_TRACE(std::string(output.name) + " into a " + kind.kind);
            const auto file = folder_.path() / "out";
            std::filesystem::remove_all(file);
            kind.make(file);

            const PlayerRun run = RunWriting(output, file);

            EXPECT_EQ(run.exitCode, kFailed);
            EXPECT_THAT(run.errors, HasSubstr(file.string() + ": " + kind.reason));
        }
    }
}

// A disk that runs full while the sound is written (files limited to 64 KiB, the signal that would end
// the player ignored): the run ends with status 1, and the file the run before wrote is still whole.
TEST_F(PlayerOutputFilesTest, ASoundFileTheDiskRefusesEndsTheRunWithStatusOneAndKeepsTheOldFile) {
    WriteFile("mix.wav", "the mix before");
    const std::string command = "cd '" + folder_.path().string() +
                                "' && (trap '' XFSZ; exec prlimit --fsize=65536 '" + PlayerPath().string() +
                                "' --content content --data data --frames 60 --audio-out mix.wav) 2>'" +
                                ErrorFile().string() + "'";

    const int status = std::system(command.c_str());

    const PlayerRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", Slurp(ErrorFile())};
    EXPECT_EQ(run.exitCode, kFailed) << run.errors;
    EXPECT_THAT(run.errors, HasSubstr("mix.wav"));
    EXPECT_EQ(Slurp(folder_.path() / "mix.wav"), "the mix before");
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
        EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path();
}

}  // namespace
}  // namespace brenloch::test::player_test
