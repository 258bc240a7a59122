/*
 * Checks that the player refuses to start when a file it reads at the start is a pipe, a device, a
 * folder, too large or reached through a link that leaves the content folder. Each case swaps one
 * file of the fixture's content, runs the player for three frames under a time limit and compares
 * the exit code and the error text. Both tests also include a start that must succeed, so a player
 * that refused everything would fail them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/core/assets/InputFile.h"
#include "tests/platform/player/PlayerFixture.h"

namespace {

using brenloch::test::player_test::PlayerFixture;
using brenloch::test::player_test::PlayerRun;
using engine::InputFileLimit;
using testing::HasSubstr;

// Far more than a refused start takes; only a hang reaches it.
constexpr std::chrono::seconds kPatience{60};
constexpr int kCannotStart = 1;

// The player on a content folder where one of the files it reads at the start is something else.
class PlayerInputFilesTest : public PlayerFixture {
protected:
    std::filesystem::path ContentPath(const std::string& relativePath) const {
        return folder_.path() / "content" / relativePath;
    }

    std::filesystem::path OutsidePath(const std::string& relativePath) const {
        return folder_.path() / "outside" / relativePath;
    }

    // Runs a few frames; the test fails when the player has not ended long after it should have.
    PlayerRun RunGuarded() {
        // The frame limit makes a good start end by itself, so only a start that blocks reaches
        // the time limit.
        const auto run = RunWithin({"--frames", "3"}, kPatience);
        EXPECT_TRUE(run) << "the player hung and was killed";
        return run.value_or(PlayerRun{-1, "", ""});
    }
};

// The name becomes the end of the test's name, so it may hold only letters and digits. The file is
// relative to the content folder, and the limit is the largest size in bytes it may have.
struct StartFile {
    const char* name;
    const char* file;
    std::uintmax_t limit;
};

class PlayerStartFileTest : public PlayerInputFilesTest, public testing::WithParamInterface<StartFile> {};

TEST_P(PlayerStartFileTest, APipeDeviceFolderOrOversizedFileInItsPlaceStopsTheStartNamingIt) {
    const auto& [name, startFile, fileLimit] = GetParam();
    const std::uintmax_t limit = fileLimit;
    const struct {
        const char* kind;
        std::function<void(const std::filesystem::path& file)> make;
        std::string reason;
    } kinds[] = {
        {"pipe", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "it is a pipe"},
        // Every start file is looked up inside the content folder first, and /dev/zero lies outside it.
        {"device", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); },
         "is not a path inside the content folder"},
        {"directory", [](const auto& file) { std::filesystem::create_directory(file); }, "it is a directory"},
        {"oversized",
         [&](const auto& file) {
             // resize_file needs an existing file, so an empty one is made first. Growing it to
             // limit + 1 gives the smallest size that is over the limit, without writing the bytes
             // out.
             std::ofstream(file).close();
             std::filesystem::resize_file(file, limit + 1);
         },
         "more than the limit of " + std::to_string(limit)},
    };
    const auto file = ContentPath(startFile);
    // Kept because the loop destroys the file; the last step writes it back.
    const std::string original = brenloch::test::player_test::Slurp(file);
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        // mkfifo, create_symlink and create_directory all need the path to be free.
        std::filesystem::remove(file);
        kind.make(file);

        // A pipe without a writer blocks a plain open for reading, which is the hang that the time
        // limit turns into a failure.
        const PlayerRun run = RunGuarded();

        EXPECT_EQ(run.exitCode, kCannotStart);
        EXPECT_THAT(run.errors, HasSubstr(startFile));
        EXPECT_THAT(run.errors, HasSubstr(kind.reason));
        // This removes the symbolic link itself, not /dev/zero, and works on the directory because
        // it is empty.
        std::filesystem::remove(file);
    }
    // A good start with the old text back shows that the refusals came from the replaced file and
    // not from the rest of the setup.
    WriteFile("content/" + std::string(startFile), original);
    EXPECT_EQ(RunGuarded().exitCode, 0) << "the start files are sound again";
}

INSTANTIATE_TEST_SUITE_P(EachStartFile, PlayerStartFileTest,
                         testing::Values(StartFile{"Settings", "settings.json", InputFileLimit::kSmall},
                                         StartFile{"Catalogue", "catalog.json", InputFileLimit::kData},
                                         StartFile{"FirstScene", "scenes/Start.scene.json",
                                                   InputFileLimit::kContent}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerInputFilesTest, AFirstSceneReachedThroughALinkOutOfTheContentFolderIsNotLoaded) {
    // A well-formed scene, so its place is the only reason to refuse it; the case linked from
    // inside loads the same text.
    const std::string outsideScene = R"({"objects": [{"id": 1, "name": "Outside"}]})";
    const struct {
        const char* link;
        std::function<void()> make;
        int exitCode;
    } cases[] = {
        {"a file linked from outside",
         [&] {
             WriteFile("outside/Start.scene.json", outsideScene);
             std::filesystem::remove(ContentPath("scenes/Start.scene.json"));
             std::filesystem::create_symlink(OutsidePath("Start.scene.json"),
                                             ContentPath("scenes/Start.scene.json"));
         },
         kCannotStart},
        {"a folder linked from outside",
         [&] {
             WriteFile("outside/Start.scene.json", outsideScene);
             std::filesystem::remove_all(ContentPath("scenes"));
             // Here the scene file itself is an ordinary file and its parent folder is the link,
             // so looking only at the last part of the path would miss it.
             std::filesystem::create_symlink(folder_.path() / "outside", ContentPath("scenes"));
         },
         kCannotStart},
        {"a file linked from inside",
         [&] {
             WriteFile("content/real/Start.scene.json", outsideScene);
             std::filesystem::remove(ContentPath("scenes/Start.scene.json"));
             // A relative target counts from the folder that holds the link:
             // content/scenes/../real is content/real, which is still inside.
             std::filesystem::create_symlink("../real/Start.scene.json",
                                             ContentPath("scenes/Start.scene.json"));
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // The case before may have left scenes as a link. remove_all takes away the link and not
        // its target, and then a real, empty folder is made for the next case.
        std::filesystem::remove_all(folder_.path() / "outside");
        std::filesystem::remove_all(ContentPath("scenes"));
        std::filesystem::create_directories(ContentPath("scenes"));
        c.make();

        const PlayerRun run = RunGuarded();

        EXPECT_EQ(run.exitCode, c.exitCode) << run.errors;
        // The refusal must show up twice: as the reason for the path and as the first scene that
        // failed to load because of it.
        if (c.exitCode == kCannotStart) {
            EXPECT_THAT(run.errors,
                        HasSubstr("'scenes/Start.scene.json' is not a path inside the content folder"));
            EXPECT_THAT(run.errors, HasSubstr("the first scene 'Start' did not load"));
        }
    }
}

}  // namespace
