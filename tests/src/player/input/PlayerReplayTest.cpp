/*
 * Runs the built player as a separate process and checks its exit status and printed output. Each
 * test writes a replay file into a temporary folder, passes it on the command line with a prepared
 * content folder, and searches the output for the player's messages.
 */
#include <gtest/gtest.h>

#include "tests/src/player/input/ReplayContent.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/ShellCommand.h"
#include "tests/support/TempFolder.h"

namespace {

using PlayerRun = brenloch::test::CommandResult;

// Runs the built player on the test's content folder with a replay file; standard error is kept.
class PlayerReplayTest : public ::testing::Test {
protected:
    PlayerReplayTest() { brenloch::test::player_input::WriteReaderContent(folder.path() / "content"); }

    PlayerRun RunWithReplay(const std::string& replay) {
        const auto replayFile = folder.path() / "level.replay";
        brenloch::test::player_input::WriteFile(replayFile, replay);
        // Single quotes keep paths with spaces in one piece. The run is limited to 10 frames,
        // which decides how much of a replay can be fed.
        return brenloch::test::ShellCommand::Run("'" + brenloch::test::BuiltProgram("player").string() +
                                                 "' --content '" + (folder.path() / "content").string() +
                                                 "' --data '" + (folder.path() / "data").string() +
                                                 "' --frames 10 --replay '" + replayFile.string() + "' 2>&1");
    }

    brenloch::test::TempFolder folder;
};

TEST_F(PlayerReplayTest, ReplayIsFedToTheSceneFrameByFrame) {
    // Frame 40 lies beyond the 10 frames of the run, so three of the four events are fed. Events
    // can be placed by frame number or by time.
    const auto run = RunWithReplay(
        "frame 2 key down space\ntime 0.05 mouse move 10 20\nframe 4 key up space\n"
        "frame 40 key down q\n");
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("replay fed 3 of 4 events"), std::string::npos) << run.output;
}

TEST_F(PlayerReplayTest, BadReplayStopsThePlayerBeforeAnyFrame) {
    const std::pair<const char*, const char*> cases[] = {
        {"frame 1 key down space\nframe 2 key down spacebar\n", "line 2: unknown key name 'spacebar'"},
        {"frame 1 press space\n", "line 1: unknown device 'press'"},
    };
    for (const auto& [replay, problem] : cases) {
        SCOPED_TRACE(replay);
        const auto run = RunWithReplay(replay);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_NE(run.output.find("player: bad replay: "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(problem), std::string::npos) << run.output;
        // The feeding summary must be missing, since the player stops before it runs a frame.
        EXPECT_EQ(run.output.find("replay fed"), std::string::npos) << run.output;
    }
}

}  // namespace
