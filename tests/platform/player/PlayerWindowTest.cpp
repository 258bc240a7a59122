#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/platform/player/PlayerFixture.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/ScopedEnvironmentVariable.h"
#include "tests/support/ShellCommand.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using brenloch::test::ScopedEnvironmentVariable;
using brenloch::test::player_test::Slurp;

constexpr std::chrono::seconds kWindowPatience{90};

// What a person does in the player's window, as xdotool plays it: the pointer into the window and the
// focus on it, W held for a while, then the mouse moved to the right.
constexpr const char* kPersonsScript =
    "search --sync --name '^Brenloch$' windowfocus --sync %1 mousemove --window %1 100 120 sleep 0.3 "
    "keydown w sleep 1 keyup w sleep 0.2 mousemove --window %1 220 120 sleep 0.3";

// The player in a window of an X server of its own, on the bundled content's player check scene: a player
// body on flat ground with the camera rig, W walking forward and the mouse turning the rig.
class PlayerWindowTest : public brenloch::test::player_test::PlayerFixture {
protected:
    std::vector<std::string> WindowArguments(const std::string& state) const {
        return {"--content",
                (brenloch::test::SourceDir() / "content").string(),
                "--window",
                "--size",
                "320x240",
                "--export-state",
                (folder_.path() / state).string()};
    }

    // Waits until the frames run, then plays the person's script; what xdotool said when it failed.
    void PlayAsPerson() {
        ASSERT_TRUE(WaitForErrorOutput("running at real time", kWindowPatience)) << Slurp(ErrorFile());
        const auto played =
            brenloch::test::ShellCommand::Run(std::string("xdotool ") + kPersonsScript + " 2>&1");
        ASSERT_EQ(played.exitStatus, 0) << played.output;
    }

    nlohmann::json ExportedObject(const std::string& state, const std::string& path) const {
        const auto exported = nlohmann::json::parse(Slurp(folder_.path() / state));
        for (const auto& object : exported["objects"]) {
            if (object["path"] == path)
                return object;
        }
        ADD_FAILURE() << "no " << path << " in " << state;
        return {};
    }

    brenloch::test::VirtualDisplay display_;
    ScopedEnvironmentVariable displayName_{"DISPLAY", display_.name().c_str()};
    ScopedEnvironmentVariable noWayland_{"WAYLAND_DISPLAY", nullptr};
    // The GL driver's allocations, left behind when SDL unloads it, are no leak of the player's.
    ScopedEnvironmentVariable glLeaks_{"LSAN_OPTIONS", "detect_leaks=0"};
    ScopedEnvironmentVariable sdlChooses_{"SDL_VIDEODRIVER", nullptr};
    ScopedEnvironmentVariable scene_{"BRENLOCH_FIRST_SCENE", "PlayerCheck"};
};

TEST_F(PlayerWindowTest, APersonsKeysWalkThePlayerAndTheMouseTurnsTheCameraRig) {
    const pid_t player = Start(WindowArguments("state.json"));
    ASSERT_GT(player, 0);
    PlayAsPerson();
    kill(player, SIGTERM);
    const auto status = WaitForExit(player, kWindowPatience);
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << Slurp(ErrorFile());

    const auto body = ExportedObject("state.json", "Player");
    EXPECT_GT(body["position"][2].get<double>(), 0.5) << body;
    const auto rig = ExportedObject("state.json", "Rig");
    EXPECT_GT(std::abs(rig["rotation"][1].get<double>()), 0.01) << rig;
}

TEST_F(PlayerWindowTest, ARecordedSessionReplayedHeadlessReachesTheSameEnd) {
    auto arguments = WindowArguments("window.json");
    arguments.insert(arguments.end(),
                     {"--record", (folder_.path() / "played.replay").string(), "--frames", "240"});
    const pid_t player = Start(arguments);
    ASSERT_GT(player, 0);
    PlayAsPerson();
    const auto status = WaitForExit(player, kWindowPatience);
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << Slurp(ErrorFile());
    const std::string recorded = Slurp(folder_.path() / "played.replay");
    EXPECT_THAT(recorded, testing::HasSubstr("key down w"));
    EXPECT_THAT(recorded, testing::HasSubstr("mouse move"));

    const auto replayed = Run("--content '" + (brenloch::test::SourceDir() / "content").string() +
                              "' --data fresh --replay played.replay --size 320x240 --frames 240 "
                              "--export-state replay.json");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.errors;
    for (const char* path : {"Player", "Rig"})
        EXPECT_EQ(ExportedObject("replay.json", path), ExportedObject("window.json", path)) << path;
    EXPECT_GT(ExportedObject("replay.json", "Player")["position"][2].get<double>(), 0.3);
}

}  // namespace
