#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/resources/ResourceBank.h"
#include "tests/support/TempFolder.h"

namespace {

struct PlayerRun {
    int exitCode;
    std::string output;
    std::string errors;
};

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the built player (beside this test program) with its data and content in a folder of the test.
class PlayerTest : public testing::Test {
protected:
    PlayerTest() {
        WriteFile("content/settings.json", R"({"first_scene": "Start"})");
        WriteFile("content/catalog.json",
                  R"({"scenes": [{"name": "Start", "path": "scenes/Start.scene.json"}]})");
        WriteFile("content/scenes/Start.scene.json", R"({"objects": [{"id": 1, "name": "Root"}]})");
    }

    void WriteFile(const std::string& relativePath, const std::string& text) {
        const auto file = folder_.path() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    static std::filesystem::path PlayerPath() {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "player";
    }
    std::filesystem::path OutputFile() const { return folder_.path() / "out.txt"; }
    std::filesystem::path ErrorFile() const { return folder_.path() / "err.txt"; }

    PlayerRun Run(const std::string& arguments) {
        const std::string command = "cd '" + folder_.path().string() + "' && '" + PlayerPath().string() +
                                    "' " + arguments + " >'" + OutputFile().string() + "' 2>'" +
                                    ErrorFile().string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(OutputFile()), Slurp(ErrorFile())};
    }

    // Starts the player on the test's content and data folders without waiting for it.
    pid_t Start(const std::vector<std::string>& extraArguments = {}) {
        posix_spawn_file_actions_t redirect;
        posix_spawn_file_actions_init(&redirect);
        posix_spawn_file_actions_addopen(&redirect, STDOUT_FILENO, OutputFile().c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&redirect, STDERR_FILENO, ErrorFile().c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<std::string> arguments{PlayerPath().string(), "--content",
                                           (folder_.path() / "content").string(), "--data",
                                           DataFolder().string()};
        arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        const int error = posix_spawn(&pid, argv[0], &redirect, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&redirect);
        EXPECT_EQ(error, 0) << "cannot start " << argv[0];
        return error == 0 ? pid : -1;
    }

    bool WaitForErrorOutput(const std::string& text, std::chrono::seconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (Slurp(ErrorFile()).find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    // The wait status of the player, or none when it is still running at the deadline (it is then killed).
    static std::optional<int> WaitForExit(pid_t pid, std::chrono::seconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return status;
    }

    std::filesystem::path DataFolder() const { return folder_.path() / "data"; }

    brenloch::test::TempFolder folder_;
};

TEST_F(PlayerTest, RunsTheFirstSceneForTheGivenFramesAndSavesPreferencesInTheDataFolder) {
    const auto run = Run("--content content --data data --frames 5");

    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "data" / "prefs.sqlite")) << run.errors;
}

TEST_F(PlayerTest, HelpExplainsEveryOption) {
    const auto run = Run("--help");

    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--content", "--data", "--frames", "--seconds", "--real-time", "--help"})
        EXPECT_THAT(run.output, testing::HasSubstr(option));
}

struct BadStart {
    const char* arguments;
    int exitCode;
    const char* error;
};

class PlayerStartErrorTest : public PlayerTest, public testing::WithParamInterface<BadStart> {};

TEST_P(PlayerStartErrorTest, ExplainsOnStandardErrorAndExitsNonZero) {
    const auto& [arguments, exitCode, error] = GetParam();
    const auto run = Run(arguments);

    EXPECT_EQ(run.exitCode, exitCode) << arguments;
    EXPECT_THAT(run.errors, testing::HasSubstr(error)) << arguments;
}

INSTANTIATE_TEST_SUITE_P(
    EachCause, PlayerStartErrorTest,
    testing::Values(BadStart{"", 2, "--content DIR is required"},
                    BadStart{"--content", 2, "--content needs a value"},
                    BadStart{"--content content --frames ten", 2,
                             "--frames needs a positive number, not 'ten'"},
                    BadStart{"--content content --frames 0", 2, "--frames needs a positive number"},
                    BadStart{"--content content --seconds -1", 2, "--seconds needs a positive number"},
                    BadStart{"--content content --frames 2 --seconds 1", 2, "cannot be used together"},
                    BadStart{"--content content --fast", 2, "unknown argument '--fast'"},
                    BadStart{"--content missing --data data", 1, "the content folder missing does not exist"},
                    BadStart{"--content content/scenes --data data", 1, "catalog.json"}));

TEST_F(PlayerTest, AFirstSceneThatDoesNotLoadOrIsNotSetStopsTheStart) {
    WriteFile("content/settings.json", R"({"first_scene": "Gone"})");
    auto run = Run("--content content --data data --frames 1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, testing::HasSubstr("the first scene 'Gone' did not load"));

    WriteFile("content/settings.json", R"({})");
    run = Run("--content content --data data --frames 1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, testing::HasSubstr("first_scene"));
    EXPECT_THAT(run.errors, testing::HasSubstr("BRENLOCH_FIRST_SCENE"));
}

// The settings the game's save store needs.
std::string SaveStoreSettings() {
    std::string settings =
        R"({"first_scene": "Start", "save_key": "7Twnmek4wfv1PnUNKzoMngIH4EJ7VivT", "save_iv": "tUn74wmeZ2paGNIU")";
    for (int template_ = 1; template_ <= 8; ++template_)
        settings += ", \"check_template_" + std::to_string(template_) + "\": \"check\"";
    return settings + "}";
}

// A scene whose resource bank writes its regeneration stamp into the preferences when the game quits.
class PlayerSignalTest : public PlayerTest {
protected:
    PlayerSignalTest() {
        WriteFile("content/settings.json", SaveStoreSettings());
        WriteFile("content/scenes/Start.scene.json", R"({"objects": [{"id": 1, "name": "Bank", "components": [
            {"type": "ResourceBank", "fields": {"entries": [
                {"id": "coins", "startingAmount": 3, "regenerates": true, "regenCap": 10, "regenInterval": 60}]}}]}]})");
    }

    std::string StoredStamp() const {
        engine::PlayerPrefs::Open(DataFolder());
        const std::string stamp =
            engine::PlayerPrefs::GetString("coins" + std::string(brenloch::ResourceBank::kStampSuffix));
        engine::PlayerPrefs::Close();
        return stamp;
    }
};

TEST_F(PlayerSignalTest, TerminationEndsAnUnlimitedRunThroughTheQuitPath) {
    const pid_t player = Start();
    ASSERT_GT(player, 0);
    ASSERT_TRUE(WaitForErrorOutput("running at real time", std::chrono::seconds(60))) << Slurp(ErrorFile());

    kill(player, SIGTERM);
    const std::optional<int> status = WaitForExit(player, std::chrono::seconds(30));

    ASSERT_TRUE(status) << "the player did not end after SIGTERM";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0) << Slurp(ErrorFile());
    EXPECT_THAT(Slurp(ErrorFile()), testing::HasSubstr("SIGTERM received, quitting"));
    EXPECT_NE(StoredStamp(), "") << "the quit messages ran and the preferences were saved";
}

// A ground box, a crate body falling onto it with a child lid, and an inactive object.
class PlayerExportTest : public PlayerTest {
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
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const nlohmann::json state = Exported();
    EXPECT_EQ(state["scene"], "Start");
    std::vector<std::string> paths;
    for (const auto& object : state["objects"])
        paths.push_back(object["path"]);
    EXPECT_THAT(paths, testing::ElementsAre("Ground", "Crate", "Crate/Lid", "Hidden"));
    const nlohmann::json& ground = state["objects"][0];
    EXPECT_EQ(ground["position"], nlohmann::json::parse("[0, -0.5, 0]"));
    EXPECT_EQ(ground["rotation"], nlohmann::json::parse("[0, 0, 0, 1]"));
    EXPECT_FALSE(ground.contains("body"));
    EXPECT_EQ(ground["colliders"][0]["type"], "BoxCollider");
    EXPECT_EQ(ground["colliders"][0]["collisionEnter"], 1);
    const nlohmann::json& crate = state["objects"][1];
    EXPECT_EQ(crate["body"]["isKinematic"], false);
    EXPECT_EQ(crate["colliders"][0]["collisionEnter"], 1);
    EXPECT_EQ(crate["colliders"][0]["triggerEnter"], 0);
    EXPECT_NEAR(crate["position"][0].get<double>(), 0.1, 1e-4);
    EXPECT_NEAR(crate["position"][1].get<double>(), 0.5, 0.01);
    EXPECT_EQ(state["objects"][3]["active"], false);
    EXPECT_EQ(Run("--content content --data data --frames 30 --export-state again.json").exitCode, 0);
    EXPECT_EQ(Slurp(folder_.path() / "again.json"), Slurp(folder_.path() / "state.json"));
}

TEST_F(PlayerExportTest, AnUnwritablePathIsAnErrorAndAFailedRun) {
    const auto run = Run("--content content --data data --frames 2 --export-state missing/folder/state.json");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, testing::HasSubstr("cannot write the state export missing/folder/state.json"));
}

TEST_F(PlayerExportTest, TerminationStillWritesTheExport) {
    const auto file = folder_.path() / "state.json";
    const pid_t player = Start({"--export-state", file.string()});
    ASSERT_GT(player, 0);
    ASSERT_TRUE(WaitForErrorOutput("running at real time", std::chrono::seconds(60))) << Slurp(ErrorFile());
    kill(player, SIGINT);
    const std::optional<int> status = WaitForExit(player, std::chrono::seconds(30));
    ASSERT_TRUE(status && WIFEXITED(*status)) << Slurp(ErrorFile());
    EXPECT_EQ(WEXITSTATUS(*status), 0) << Slurp(ErrorFile());
    EXPECT_EQ(Exported()["objects"].size(), 4u);
}

}  // namespace
