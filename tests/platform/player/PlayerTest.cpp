#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

    PlayerRun Run(const std::string& arguments) {
        const auto player = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "player";
        const auto out = folder_.path() / "out.txt";
        const auto err = folder_.path() / "err.txt";
        const std::string command = "cd '" + folder_.path().string() + "' && '" + player.string() + "' " +
                                    arguments + " >'" + out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
    }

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

}  // namespace
