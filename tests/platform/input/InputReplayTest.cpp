/*
 * Checks the text format of input replays, from the single line up to the update that receives its
 * event. Parse stamps each event with a frame or a time and keeps the two kinds in separate lists;
 * Load does the same for a file and reports an unreadable one as a FormatError. The last tests
 * play a parsed replay: QueueDue hands over the events that are due, an update applies them, and
 * the devices are read afterwards. The README's example is parsed too, so document and parser have
 * to change together.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/input/devices/Keyboard.h"
#include "platform/input/devices/Mouse.h"
#include "platform/input/devices/Touchscreen.h"
#include "platform/input/events/InputReplay.h"
#include "tests/platform/input/InputTestFixture.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::InputEvent;
using engine::InputEventType;
using engine::InputReplay;
using engine::Key;
using engine::Keyboard;

struct LineCase {
    const char* line;
    InputEvent expected;
};

TEST(InputReplayParse, EveryKindOfEvent) {
    // Runs of blanks collapse, so "say  hi" reads as "say hi", and blanks that must survive are
    // written \s. A backslash before '#' makes it text, while in a\\#comment the two backslashes
    // are one literal backslash and the '#' after them starts a comment.
    const LineCase cases[] = {
        {"frame 1 key down space", InputEvent::KeyDown(Key::Space)},
        {"frame 2 key up leftShift", InputEvent::KeyUp(Key::LeftShift)},
        {"frame 2 key down a ctrl shift",
         InputEvent::KeyDown(Key::A, engine::KeyModifiers::Ctrl | engine::KeyModifiers::Shift)},
        {"frame 2 key down backspace repeat alt",
         InputEvent::KeyDown(Key::Backspace, engine::KeyModifiers::Alt, true)},
        {"frame 3 mouse move 320 240.5", InputEvent::MouseMove({320, 240.5f})},
        {"frame 3 mouse move 320 240 by -1 2", MoveBy({320, 240}, {-1, 2})},
        {"frame 4 mouse down left", InputEvent::MouseButtonDown(engine::MouseButton::Left)},
        {"frame 4 mouse up right", InputEvent::MouseButtonUp(engine::MouseButton::Right)},
        {"frame 5 mouse scroll 0 -120", InputEvent::MouseScroll({0, -120})},
        {"frame 6 touch 3 began 10 20", InputEvent::Touch(3, engine::TouchPhase::Began, {10, 20})},
        {"  frame 7   touch 3 ended 11 21  ", InputEvent::Touch(3, engine::TouchPhase::Ended, {11, 21})},
        {"frame 8 text say  hi", InputEvent::Text("say hi")},
        {"frame 8 text \\s\\sif\\sx:\\n\\tgo \\\\", InputEvent::Text("  if x:\n\tgo \\")},
        {"frame 9 text \\# robot step 1   # the rest is a comment", InputEvent::Text("# robot step 1")},
        {"frame 9 text a\\\\#comment", InputEvent::Text("a\\")},
    };
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        const auto replay = InputReplay::Parse(line, "test.replay");
        ASSERT_EQ(replay.frameEvents().size(), 1u);
        ExpectSameEvent(replay.frameEvents()[0].event, expected);
    }
}

TEST(InputReplayParse, CommentsBlankLinesAndStamps) {
    // The two stamps land in separate lists and eventCount adds them up; comments and blank lines
    // leave no event behind.
    const auto replay = InputReplay::Parse("# a comment\n\nframe 12 key down a\ntime 0.25 key up a\n", "r");
    ASSERT_EQ(replay.frameEvents().size(), 1u);
    ASSERT_EQ(replay.timeEvents().size(), 1u);
    EXPECT_EQ(replay.frameEvents()[0].at, 12);
    EXPECT_DOUBLE_EQ(replay.timeEvents()[0].at, 0.25);
    EXPECT_EQ(replay.eventCount(), 2u);
}

TEST(InputReplayParse, BadLinesNameTheFileLineAndProblem) {
    const std::pair<const char*, const char*> cases[] = {
        {"frame 1 key down spacebar", "unknown key name 'spacebar'"},
        {"frame 1 key down none", "unknown key name 'none'"},
        {"frame 1 key press space", "expected 'down' or 'up'"},
        {"frame 1 key down", "expected a key name after 'frame 1 key down'"},
        {"frame 0 key down a", "frame numbers start at 1"},
        {"frame x key down a", "'x' is not a frame number"},
        {"frame 1.5 key down a", "'1.5' is not a frame number"},
        {"time -1 key down a", "times cannot be negative"},
        {"at 1 key down a", "a line starts with 'frame N' or 'time S'"},
        {"frame 1 joystick down a", "unknown device 'joystick'"},
        {"frame 1 mouse click left", "expected 'move', 'down', 'up' or 'scroll'"},
        {"frame 1 mouse down thumb", "unknown mouse button 'thumb'"},
        {"frame 1 mouse move 3", "expected a number (y)"},
        {"frame 1 touch 1 tap 0 0", "unknown touch phase 'tap'"},
        {"frame 1 key down a extra", "unexpected 'extra' after the key"},
        {"frame 1 key up a ctrl", "unexpected 'ctrl' at the end of the line"},
        {"frame 1 mouse move 3 4 to 5 6", "unexpected 'to' after the position"},
        {"frame 1 mouse move 3 4 by 5", "expected a number (y)"},
        {"frame 1 text", "expected the typed text after 'text'"},
        {"frame 1 text a\\qb", "unknown escape in text 'a\\qb'"},
    };
    for (const auto& [line, problem] : cases) {
        SCOPED_TRACE(line);
        try {
            InputReplay::Parse(std::string("# header\n") + line, "level.replay");
            ADD_FAILURE() << "no error";
        } catch (const InputReplay::FormatError& error) {
            EXPECT_NE(std::string(error.what()).find("level.replay line 2: "), std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find(problem), std::string::npos) << error.what();
        }
    }
}

// The indented example under the README's "Replay files" heading, as it stands.
std::string ReadmeReplayExample() {
    std::ifstream readme(brenloch::test::SourceDir() / "README.md");
    std::string example;
    bool inSection = false;
    // A heading in the first column opens or closes the section, whatever its level. Comments
    // inside the example are indented, so they do not count as headings. The indent stays in the
    // result, as Parse accepts leading blanks.
    for (std::string line; std::getline(readme, line);) {
        if (line.starts_with("#"))
            inSection = line == "### Replay files";
        else if (inSection && line.starts_with("    "))
            example += line + "\n";
    }
    return example;
}

TEST(InputReplayParse, TheReadmeExampleWithTrailingCommentsReads) {
    const std::string example = ReadmeReplayExample();
    // Stops here when the heading or the example is no longer found, since the helper then returns
    // an empty string.
    ASSERT_NE(example.find("# reaches the input update"), std::string::npos) << example;
    const auto replay = InputReplay::Parse(example, "README.md");
    // Nine events: seven stamped by frame and two by time, the second of which is read below.
    EXPECT_EQ(replay.eventCount(), 9u);
    ASSERT_EQ(replay.frameEvents().size(), 7u);
    ExpectSameEvent(replay.frameEvents()[0].event, InputEvent::KeyDown(Key::Space));
    ExpectSameEvent(replay.timeEvents()[1].event, InputEvent::MouseButtonDown(engine::MouseButton::Left));
}

TEST(InputReplayParse, AFileThatIsMissingOrNotASmallRegularFileIsAFormatError) {
    brenloch::test::TempFolder folder;
    const auto fifo = folder.path() / "fifo.replay";
    // Opening a FIFO for reading normally blocks until a writer appears, so a loader that opened
    // it without looking at its type would hang here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto large = folder.path() / "large.replay";
    std::ofstream(large).close();
    // Grows the empty file to 64 MiB (64 << 20 = 67108864 bytes) without writing any content.
    std::filesystem::resize_file(large, std::uintmax_t{64} << 20);
    const std::filesystem::path cases[] = {"/nonexistent/level.replay", folder.path(), fifo, large};
    for (const auto& file : cases) {
        try {
            InputReplay::Load(file);
            ADD_FAILURE() << file << " was read as a replay";
        } catch (const InputReplay::FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
        }
    }
}

TEST(InputReplayParse, LoadsAFile) {
    brenloch::test::TempFolder folder;
    const auto file = folder.path() / "level.replay";
    std::ofstream(file) << "frame 2 key down k\n";
    EXPECT_EQ(InputReplay::Load(file).eventCount(), 1u);
}

// Plays a replay into fresh devices and notes after each update whether Space is held, one entry
// per frame in pressedAt_.
class InputReplayFeed : public InputTest {
protected:
    // Runs input updates as the player does: due events are queued before each frame's update.
    void RunFrames(InputReplay& replay, int first, int last, double frameDelta = 0.1) {
        for (int frame = first; frame <= last; ++frame) {
            // Frame 1 starts at time 0, so frame 4 starts at (4 - 1) * 0.1 seconds. Queueing has
            // to come before Frame(), since an event queued after the update would show one frame
            // late.
            replay.QueueDue(frame, (frame - 1) * frameDelta);
            Frame();
            pressedAt_.push_back((*Keyboard::current())[Key::Space].isPressed());
        }
    }

    std::vector<bool> pressedAt_;
};

TEST_F(InputReplayFeed, EventsReachTheUpdateOfTheirFrameOrTime) {
    // Frames start at 0.0, 0.1, 0.2, ... seconds: time 0.3 is the start of frame 4.
    auto replay = InputReplay::Parse("frame 2 key down space\ntime 0.3 key up space\n", "r");
    // Space goes down in frame 2, stays down through frame 3 without an event and comes up in
    // frame 4 by its time stamp.
    RunFrames(replay, 1, 5);
    EXPECT_EQ(pressedAt_, (std::vector<bool>{false, true, true, false, false}));
    EXPECT_EQ(replay.fedCount(), 2u);
}

TEST_F(InputReplayFeed, EventsOfOneFrameKeepFileOrderAndLinesMayComeOutOfOrder) {
    auto replay = InputReplay::Parse(
        "frame 3 key up space\nframe 2 key down space\nframe 2 key up space\n"
        "frame 2 key down space\n",
        "r");
    // Frame 2 gets down, up, down in file order and ends held; with the up fed last it would read
    // false. The line for frame 3 stands first in the text and still waits for its frame.
    RunFrames(replay, 1, 3);
    EXPECT_EQ(pressedAt_, (std::vector<bool>{false, true, false}));
}

TEST_F(InputReplayFeed, MouseAndTouchEventsReachTheirDevices) {
    auto replay = InputReplay::Parse(
        "frame 1 mouse move 5 6\nframe 1 mouse down left\n"
        "frame 1 touch 7 began 1 2\n",
        "r");
    RunFrames(replay, 1, 1);
    EXPECT_EQ(engine::Mouse::current()->position().ReadValue().x, 5);
    // Read right after the one update, as the press edge belongs to that frame.
    EXPECT_TRUE(engine::Mouse::current()->leftButton().wasPressedThisFrame());
    EXPECT_EQ(engine::Touchscreen::current()->primaryTouch().touchId(), 7);
}

}  // namespace
