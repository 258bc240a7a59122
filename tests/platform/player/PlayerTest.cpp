#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/resources/RegenerationStamp.h"
#include "src/foundation/resources/ResourceBank.h"
#include "tests/platform/player/PlayerFixture.h"

namespace {

using PlayerTest = brenloch::test::player_test::PlayerFixture;
using brenloch::test::player_test::Slurp;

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

TEST_F(PlayerSignalTest, OnTheVirtualClockTheLocalTimeStartsAtAFixedMomentAndMovesWithTheFrames) {
    const auto run = Run("--content content --data data --frames 90");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::chrono::sys_seconds start{std::chrono::seconds{1'704'067'200}};
    EXPECT_EQ(StoredStamp(), brenloch::RegenerationStamp::Format(start + std::chrono::seconds(1)));
}

// Objects that random variant activators show and hide: ten activators of eight variants each.
class PlayerRandomTest : public PlayerTest {
protected:
    static constexpr int kActivators = 10;
    static constexpr int kVariants = 8;

    PlayerRandomTest() {
        nlohmann::json objects = nlohmann::json::array();
        nlohmann::json activators = nlohmann::json::array();
        int id = 1;
        for (int activator = 0; activator < kActivators; ++activator) {
            nlohmann::json variants = nlohmann::json::array();
            for (int variant = 0; variant < kVariants; ++variant) {
                objects.push_back({{"id", ++id}, {"name", "Shown " + std::to_string(id)}});
                variants.push_back({{"name", std::to_string(variant)}, {"objects", {{{"object", id}}}}});
            }
            activators.push_back({{"type", "VariantActivator"},
                                  {"fields", {{"variants", variants}, {"startVariant", "random"}}}});
        }
        objects.push_back({{"id", 1}, {"name", "Variants"}, {"components", activators}});
        WriteFile("content/scenes/Start.scene.json", nlohmann::json{{"objects", objects}}.dump());
    }
};

TEST_F(PlayerRandomTest, RunsOnTheVirtualClockDrawTheSameRandomNumbers) {
    ASSERT_EQ(Run("--content content --data data --frames 2 --export-state first.json").exitCode, 0);
    ASSERT_EQ(Run("--content content --data data --frames 2 --export-state second.json").exitCode, 0);
    const std::string first = Slurp(folder_.path() / "first.json");
    EXPECT_NE(first.find("\"active\": false"), std::string::npos) << first;
    EXPECT_EQ(first, Slurp(folder_.path() / "second.json"));
}

}  // namespace
