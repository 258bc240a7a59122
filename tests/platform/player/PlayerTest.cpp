/*
 * Tests the player from the outside: its command line, its start errors, the quit on SIGTERM, the
 * preferences it saves and its repeatable runs. Most tests write content, run the player to its
 * end and read its exit code and files; those about signals start it in the background, wait for a
 * line on standard error and only then signal it. A saved regeneration stamp serves as evidence,
 * since it shows both that the quit path ran and which clock the run used. The preferences are
 * opened in the test's own process only after the players have ended.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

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
    for (const char* option : {"--content", "--data", "--frames", "--seconds", "--real-time", "--audio-out",
                               "--window", "--fullscreen", "--record", "--screenshot", "--size", "--help"})
        EXPECT_THAT(run.output, testing::HasSubstr(option));
}

// One refused command line, the exit code it must give and a part of the message it must print.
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

// Status 2 stands for a command line that is wrong in itself, and 1 for one that is well formed
// but whose content cannot be used. In '640x48O' the last character is the letter O, so a parser
// that stopped at the first non-digit would wrongly accept 640x48.
INSTANTIATE_TEST_SUITE_P(
    EachCause, PlayerStartErrorTest,
    testing::Values(
        BadStart{"", 2, "--content DIR is required"}, BadStart{"--content", 2, "--content needs a value"},
        BadStart{"--content content --frames ten", 2, "--frames needs a positive number, not 'ten'"},
        BadStart{"--content content --frames 0", 2, "--frames needs a positive number"},
        BadStart{"--content content --seconds -1", 2, "--seconds needs a positive number"},
        BadStart{"--content content --frames 2 --seconds 1", 2, "cannot be used together"},
        BadStart{"--content content --fast", 2, "unknown argument '--fast'"},
        BadStart{"--content content --fullscreen", 2, "--fullscreen needs --window"},
        BadStart{"--content content --record x.replay", 2, "--record needs --window"},
        BadStart{"--content content --window --record x.replay --real-time", 2,
                 "it cannot be used with --real-time"},
        BadStart{"--content content --screenshot x.png", 2, "--screenshot needs --frames N or --seconds S"},
        BadStart{"--content content --frames 2 --screenshot x.png --window", 2, "cannot be used together"},
        BadStart{"--content content --size 640", 2, "--size needs WIDTHxHEIGHT"},
        BadStart{"--content content --size 0x480", 2, "--size needs WIDTHxHEIGHT"},
        BadStart{"--content content --size 640x48O", 2, "not '640x48O'"},
        BadStart{"--content missing --data data", 1, "the content folder missing does not exist"},
        BadStart{"--content content/scenes --data data", 1, "catalog.json"}));

TEST_F(PlayerTest, AFirstSceneThatDoesNotLoadOrIsNotSetStopsTheStart) {
    WriteFile("content/settings.json", R"({"first_scene": "Gone"})");
    auto run = Run("--content content --data data --frames 1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, testing::HasSubstr("the first scene 'Gone' did not load"));

    // With no first scene set at all, the message has to name both ways to set one: the settings
    // key and the environment variable.
    WriteFile("content/settings.json", R"({})");
    run = Run("--content content --data data --frames 1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, testing::HasSubstr("first_scene"));
    EXPECT_THAT(run.errors, testing::HasSubstr("BRENLOCH_FIRST_SCENE"));
}

// The settings the game's save store needs.
std::string SaveStoreSettings() {
    // The text is left without its closing brace so that the loop can append members such as ,
    // "check_template_1": "check" up to number 8; the return statement closes it.
    std::string settings =
        R"({"first_scene": "Start", "save_key": "7Twnmek4wfv1PnUNKzoMngIH4EJ7VivT", "save_iv": "tUn74wmeZ2paGNIU")";
    for (int template_ = 1; template_ <= 8; ++template_)
        settings += ", \"check_template_" + std::to_string(template_) + "\": \"check\"";
    return settings + "}";
}

// A scene whose resource bank writes its regeneration stamp into the preferences when the game quits.
class PlayerSignalTest : public PlayerTest {
protected:
    // Replaces the settings and the scene that the base constructor wrote, while its catalog stays
    // in use. The bank starts with 3 coins, below its cap of 10.
    PlayerSignalTest() {
        WriteFile("content/settings.json", SaveStoreSettings());
        WriteFile("content/scenes/Start.scene.json", R"({"objects": [{"id": 1, "name": "Bank", "components": [
            {"type": "ResourceBank", "fields": {"entries": [
                {"id": "coins", "startingAmount": 3, "regenerates": true, "regenCap": 10, "regenInterval": 60}]}}]}]})");
    }

    // Call this once the player has ended, because the stamp is written as it quits. The
    // preferences are closed again before returning, so nothing stays open between calls.
    std::string StoredStamp() const {
        engine::PlayerPrefs::Open(DataFolder());
        const std::string stamp =
            engine::PlayerPrefs::GetString("coins" + std::string(brenloch::ResourceBank::kStampSuffix));
        engine::PlayerPrefs::Close();
        return stamp;
    }
};

TEST_F(PlayerSignalTest, TerminationEndsAnUnlimitedRunThroughTheQuitPath) {
    // Without --frames or --seconds the run has no end of its own, so only the signal can stop it.
    const pid_t player = Start();
    ASSERT_GT(player, 0);
    // The signal must not come too early: before the player handles SIGTERM, the default action
    // would kill it, and WIFEXITED below would be false.
    ASSERT_TRUE(WaitForErrorOutput("running at real time", std::chrono::seconds(60))) << Slurp(ErrorFile());

    kill(player, SIGTERM);
    const std::optional<int> status = WaitForExit(player, std::chrono::seconds(30));

    ASSERT_TRUE(status) << "the player did not end after SIGTERM";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0) << Slurp(ErrorFile());
    EXPECT_THAT(Slurp(ErrorFile()), testing::HasSubstr("SIGTERM received, quitting"));
    // The stamp is saved only on the way out, so finding one proves more than the exit status
    // does.
    EXPECT_NE(StoredStamp(), "") << "the quit messages ran and the preferences were saved";
}

TEST_F(PlayerSignalTest, OnTheVirtualClockTheLocalTimeStartsAtAFixedMomentAndMovesWithTheFrames) {
    const auto run = Run("--content content --data data --frames 90");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // In Unix time this is midnight UTC on 1 January 2024. After 90 frames the stamp must be one
    // second later; a clock that stood still would give the start itself, and the machine's clock
    // would give the present.
    const std::chrono::sys_seconds start{std::chrono::seconds{1'704'067'200}};
    EXPECT_EQ(StoredStamp(), brenloch::RegenerationStamp::Format(start + std::chrono::seconds(1)));
}

// A scene whose resource bank keeps the regeneration of the named resources.
std::string BankScene(const std::vector<std::string>& resources) {
    // Built as an explicit array, so that it stays a JSON array for any number of resources, even
    // none.
    nlohmann::json entries = nlohmann::json::array();
    for (const std::string& id : resources)
        entries.push_back({{"id", id},
                           {"startingAmount", 3},
                           {"regenerates", true},
                           {"regenCap", 10},
                           {"regenInterval", 60}});
    const nlohmann::json bank{{"type", "ResourceBank"}, {"fields", {{"entries", entries}}}};
    // The library reads a brace list as an object when each element is a pair that starts with a
    // string, and as an array otherwise. The extra pair of braces therefore makes "objects" an
    // array with one object in it.
    return nlohmann::json{{"objects", {{{"id", 1}, {"name", "Bank"}, {"components", {bank}}}}}}.dump();
}

// The key under which a bank saves the stamp of the given resource, for example coins followed by
// the suffix.
std::string StampKey(const std::string& resource) {
    return resource + std::string(brenloch::ResourceBank::kStampSuffix);
}

// Player A opens the data folder and plays on; player B, on other content, saves into the same folder and
// ends; then A saves as it quits. Each keeps the values it saved, and the key both saved holds A's, the
// later save, with a warning from A that names it.
TEST_F(PlayerTest, TwoPlayersOnOneDataFolderKeepEachOthersSavedValues) {
    // The resources overlap on purpose: only A has coins, only B has gems, and both have stars,
    // the one key they compete for.
    WriteFile("content/settings.json", SaveStoreSettings());
    WriteFile("content/scenes/Start.scene.json", BankScene({"coins", "stars"}));
    WriteFile("content-b/settings.json", SaveStoreSettings());
    // The catalog can be copied unchanged because its scene path is relative, so each content
    // folder leads to its own scene.
    WriteFile("content-b/catalog.json", Slurp(folder_.path() / "content/catalog.json"));
    WriteFile("content-b/scenes/Start.scene.json", BankScene({"gems", "stars"}));

    const pid_t playerA = Start();
    ASSERT_GT(playerA, 0);
    // B may start only once A is running; otherwise B's save could already be there when A opens
    // the folder, and nothing would change behind A's back.
    ASSERT_TRUE(WaitForErrorOutput("running at real time", std::chrono::seconds(60))) << Slurp(ErrorFile());
    // The name "b" sends the output to b-out.txt and b-err.txt, which leaves A's err.txt intact
    // for the warning checked at the end.
    const auto playerB = RunBeside("--content content-b --data data --frames 5", "b");
    ASSERT_EQ(playerB.exitCode, 0) << playerB.errors;
    kill(playerA, SIGTERM);
    const std::optional<int> status = WaitForExit(playerA, std::chrono::seconds(30));
    // The optional is tested first, so a player that had to be killed fails here without its
    // missing status being read.
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << Slurp(ErrorFile());

    engine::PlayerPrefs::Open(DataFolder());
    const std::string coins = engine::PlayerPrefs::GetString(StampKey("coins"));
    const std::string gems = engine::PlayerPrefs::GetString(StampKey("gems"));
    const std::string stars = engine::PlayerPrefs::GetString(StampKey("stars"));
    engine::PlayerPrefs::Close();
    // B ran on the virtual clock, whose local time starts at a fixed moment; A ran at real time.
    const std::string virtualStart =
        brenloch::RegenerationStamp::Format(std::chrono::sys_seconds{std::chrono::seconds{1'704'067'200}});
    EXPECT_NE(coins, "") << "A's own value";
    // Five frames are too few to move the stamp to the next second, so it still shows the start
    // moment, whereas 90 frames in the test above move it by one.
    EXPECT_EQ(gems, virtualStart) << "B's value outlives A's later save";
    // A writes both keys in the same quit, so equal stamps mean that stars is A's. Had B's value
    // won, stars would equal virtualStart.
    EXPECT_EQ(stars, coins) << "the later save, A's, wins the key both saved";
    EXPECT_THAT(Slurp(ErrorFile()),
                testing::HasSubstr("another program changed key '" + StampKey("stars") + "'"));
}

// Objects that random variant activators show and hide: ten activators of eight variants each.
class PlayerRandomTest : public PlayerTest {
protected:
    static constexpr int kActivators = 10;
    static constexpr int kVariants = 8;

    PlayerRandomTest() {
        nlohmann::json objects = nlohmann::json::array();
        nlohmann::json activators = nlohmann::json::array();
        // Id 1 is kept for the object that holds the activators. The counter goes up before each
        // use, so the 10 times 8 shown objects get ids 2 to 81.
        int id = 1;
        for (int activator = 0; activator < kActivators; ++activator) {
            nlohmann::json variants = nlohmann::json::array();
            for (int variant = 0; variant < kVariants; ++variant) {
                // Brace lists are evaluated from left to right, so the name already sees the
                // raised id: the first object is 2, "Shown 2". The variant on the next line relies
                // on the same value.
                objects.push_back({{"id", ++id}, {"name", "Shown " + std::to_string(id)}});
                variants.push_back({{"name", std::to_string(variant)}, {"objects", {{{"object", id}}}}});
            }
            activators.push_back({{"type", "VariantActivator"},
                                  {"fields", {{"variants", variants}, {"startVariant", "random"}}}});
        }
        // All ten activators sit on this one object, and each refers to its own eight objects, so
        // no two of them switch the same one.
        objects.push_back({{"id", 1}, {"name", "Variants"}, {"components", activators}});
        WriteFile("content/scenes/Start.scene.json", nlohmann::json{{"objects", objects}}.dump());
    }
};

// With ten even picks out of eight there are 8^10, about 1.07 billion, outcomes, so two runs with
// unrelated random numbers would hardly ever match by luck.
TEST_F(PlayerRandomTest, RunsOnTheVirtualClockDrawTheSameRandomNumbers) {
    ASSERT_EQ(Run("--content content --data data --frames 2 --export-state first.json").exitCode, 0);
    ASSERT_EQ(Run("--content content --data data --frames 2 --export-state second.json").exitCode, 0);
    const std::string first = Slurp(folder_.path() / "first.json");
    // Makes sure the activators did hide something; without this, two empty or untouched exports
    // would also count as equal.
    EXPECT_NE(first.find("\"active\": false"), std::string::npos) << first;
    EXPECT_EQ(first, Slurp(folder_.path() / "second.json"));
}

}  // namespace
