/*
 * Runs the player on a small scene with --export-state and checks the JSON file, the exit code and
 * the error output. The fixture writes the scene before the test body starts, and Exported parses
 * what a run left in the test's folder, so a run has to come first. The last test starts the
 * player without waiting for its end and stops it with a signal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/PlayerPrefs.h"
#include "tests/platform/player/PlayerFixture.h"

using brenloch::test::player_test::Slurp;

namespace {

// A ground box, a crate body falling onto it with a child lid, and an inactive object.
class PlayerExportTest : public brenloch::test::player_test::PlayerFixture {
protected:
    PlayerExportTest() {
        WriteFile("content/scenes/Start.scene.json", R"({"objects": [
            {"id": 1, "name": "Ground", "transform": {"position": {"x": 0, "y": -0.5, "z": 0}},
             "components": [{"type": "BoxCollider", "fields": {"size": {"x": 10, "y": 1, "z": 10}}}]},
            {"id": 2, "name": "Crate", "transform": {"position": {"x": 0.1, "y": 0.6, "z": 0}},
             "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}]},
            {"id": 3, "name": "Lid", "parent": 2},
            {"id": 4, "name": "Hidden", "active": false}]})");
    }

    nlohmann::json Exported() const { return nlohmann::json::parse(Slurp(folder_.path() / "state.json")); }
};

TEST_F(PlayerExportTest, WritesTheObjectsInHierarchyOrderWithPosesBodiesAndMessages) {
    const auto run = Run("--content content --data data --frames 30 --export-state state.json");
    // An assertion, because after a failed run there may be no file to parse.
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const nlohmann::json state = Exported();
    EXPECT_EQ(state["scene"], "Start");
    std::vector<std::string> paths;
    for (const auto& object : state["objects"])
        paths.push_back(object["path"]);
    EXPECT_THAT(paths, testing::ElementsAre("Ground", "Crate", "Crate/Lid", "Hidden"));
    const nlohmann::json& ground = state["objects"][0];
    // JSON numbers compare by value, so 0 also matches 0.0, and -0.5 can be compared exactly
    // because a float holds it without rounding.
    EXPECT_EQ(ground["position"], nlohmann::json::parse("[0, -0.5, 0]"));
    EXPECT_EQ(ground["rotation"], nlohmann::json::parse("[0, 0, 0, 1]"));
    // The ground has a collider but no Rigidbody, so the export must leave the key out.
    EXPECT_FALSE(ground.contains("body"));
    EXPECT_EQ(ground["colliders"][0]["type"], "BoxCollider");
    // The crate's landing counts once on both colliders, however many frames the contact lasts.
    EXPECT_EQ(ground["colliders"][0]["collisionEnter"], 1);
    const nlohmann::json& crate = state["objects"][1];
    EXPECT_EQ(crate["body"]["isKinematic"], false);
    EXPECT_EQ(crate["colliders"][0]["collisionEnter"], 1);
    EXPECT_EQ(crate["colliders"][0]["triggerEnter"], 0);
    EXPECT_NEAR(crate["position"][0].get<double>(), 0.1, 1e-4);
    // The ground's top is at -0.5 + 1 / 2 = 0, so the crate sinks from 0.6 until its centre rests
    // at 0.5. The 30 frames must be enough for that fall.
    EXPECT_NEAR(crate["position"][1].get<double>(), 0.5, 0.01);
    EXPECT_EQ(state["objects"][3]["active"], false);
    EXPECT_EQ(Run("--content content --data data --frames 30 --export-state again.json").exitCode, 0);
    // Compared as bytes: the same scene and frame count must give the same file, simulation
    // included.
    EXPECT_EQ(Slurp(folder_.path() / "again.json"), Slurp(folder_.path() / "state.json"));
}

TEST_F(PlayerExportTest, WritesThePreferencesKeysWithTheirValues) {
    engine::PlayerPrefs::Open(DataFolder());
    engine::PlayerPrefs::SetString("player.name", "Ada");
    engine::PlayerPrefs::SetInt("level.reached", 3);
    engine::PlayerPrefs::SetFloat("audio.volume", 0.1f);
    engine::PlayerPrefs::Save();
    // Saved and closed before the run, so that the player finds the values in the store file.
    engine::PlayerPrefs::Close();
    const auto run = Run("--content content --data data --frames 2 --export-state state.json");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const nlohmann::json preferences = Exported()["preferences"];
    EXPECT_EQ(preferences["player.name"], "Ada");
    EXPECT_EQ(preferences["level.reached"], 3);
    // The text is checked, not the number: 0.1f widened to a double would be written as
    // 0.10000000149011612.
    EXPECT_EQ(preferences["audio.volume"].dump(), "0.1");
}

TEST_F(PlayerExportTest, AnUnwritablePathIsAnErrorAndAFailedRun) {
    const auto run = Run("--content content --data data --frames 2 --export-state missing/folder/state.json");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, testing::HasSubstr("cannot write the state export missing/folder/state.json"));
}

TEST_F(PlayerExportTest, AnExportPathThatIsNoRegularFileIsAnErrorAndNotWaitedOn) {
    // Opening a pipe for writing normally blocks until somebody reads it, and nobody does here: a
    // player that simply opened the path would hang instead of reporting an error.
    ASSERT_EQ(::mkfifo((folder_.path() / "pipe").c_str(), 0644), 0);
    std::filesystem::create_directories(folder_.path() / "folder");
    const struct {
        std::string path;
        const char* kind;
    } cases[] = {{"pipe", "a pipe"}, {"folder", "a directory"}};
    for (const auto& [path, kind] : cases) {
        SCOPED_TRACE(path);
        const auto run = Run("--content content --data data --frames 2 --export-state " + path);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.errors,
                    testing::HasSubstr("cannot write the state export " + path + ": it is " + kind));
    }
}

TEST_F(PlayerExportTest, IsTheJsonWritersOwnForm) {
    ASSERT_EQ(Run("--content content --data data --frames 2 --export-state state.json").exitCode, 0);
    // nlohmann::json keeps object keys sorted, so parsing and dumping with an indent of 2 gives
    // the same bytes only if the export has sorted keys and that layout, with one newline at the
    // end.
    EXPECT_EQ(Slurp(folder_.path() / "state.json"), Exported().dump(2) + "\n");
}

// Every object's path is written whole: 10,000 objects, each the parent of the next, would write
// 439 MB of paths.
TEST_F(PlayerExportTest, AHierarchyTooDeepToExportIsAnErrorAndAFailedRunWithoutAFile) {
    // A path repeats the names of all its ancestors, so the total grows with the square of the
    // depth. The last path alone has 40,000 letters, 38,894 digits and 9,999 slashes, 88,893 bytes
    // in all.
    std::string chain = R"({"objects": [{"id": 1, "name": "Link1"})";
    for (int id = 2; id <= 10'000; ++id)
        chain += R"(, {"id": )" + std::to_string(id) + R"(, "name": "Link)" + std::to_string(id) +
                 R"(", "parent": )" + std::to_string(id - 1) + "}";
    WriteFile("content/scenes/Start.scene.json", chain + "]}");

    const auto run = Run("--content content --data data --frames 2 --export-state state.json");

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, testing::HasSubstr("of object paths, more than the 268435456 it may"));
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "state.json"));
}

TEST_F(PlayerExportTest, TerminationStillWritesTheExport) {
    const auto file = folder_.path() / "state.json";
    const pid_t player = Start({"--export-state", file.string()});
    ASSERT_GT(player, 0);
    // The signal may only be sent once the frames run; earlier it could hit the player while it is
    // still starting.
    ASSERT_TRUE(WaitForErrorOutput("running at real time", std::chrono::seconds(60))) << Slurp(ErrorFile());
    kill(player, SIGINT);
    const std::optional<int> status = WaitForExit(player, std::chrono::seconds(30));
    // WIFEXITED is false for a process that the signal killed, so this demands an orderly exit.
    ASSERT_TRUE(status && WIFEXITED(*status)) << Slurp(ErrorFile());
    EXPECT_EQ(WEXITSTATUS(*status), 0) << Slurp(ErrorFile());
    EXPECT_EQ(Exported()["objects"].size(), 4u);
}

}  // namespace
