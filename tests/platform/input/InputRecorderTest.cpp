/*
 * Records a list of events frame by frame into a replay file and loads that file with InputReplay,
 * so writer and reader are checked against each other. The text itself is looked at only for its
 * heading and first event line. A second test checks targets that the recorder refuses, and that
 * the error names them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/input/events/InputRecorder.h"
#include "platform/input/events/InputReplay.h"
#include "tests/platform/input/InputTestFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::InputEvent;
using engine::InputRecorder;
using engine::InputReplay;

struct RecordedEvent {
    int frame;
    InputEvent event;
};

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(InputRecorder, WritesAReplayThatFeedsTheSameEventsAtTheSameFrames) {
    // Frame 5 has no events, so a recorder that counted only frames with input would stamp the
    // last event 5 instead of 6. The texts hold what the format treats specially: leading blanks,
    // '#', a backslash, a newline and a tab.
    const std::vector<RecordedEvent> recorded = {
        {1, InputEvent::KeyDown(engine::Key::W)},
        {1, InputEvent::MouseMove({320.25f, 0.1f})},
        {2, InputEvent::KeyDown(engine::Key::V, engine::KeyModifiers::Ctrl | engine::KeyModifiers::Shift)},
        {2, InputEvent::KeyDown(engine::Key::Backspace, engine::KeyModifiers::None, true)},
        {2, MoveBy({640.0f, 360.0f}, {1.5f, -2.0f})},
        {3, InputEvent::MouseButtonDown(engine::MouseButton::Right)},
        {3, InputEvent::MouseScroll({0.0f, -120.0f})},
        {3, InputEvent::Touch(2, engine::TouchPhase::Began, {10.5f, 700.0f})},
        {4, InputEvent::Text("  if x # y\\\n\tz")},
        {4, InputEvent::Text("é")},
        {6, InputEvent::KeyUp(engine::Key::LeftShift)},
    };
    brenloch::test::TempFolder folder;
    const auto file = folder.path() / "played.replay";
    {
        InputRecorder recorder(file, "Played in a window\nof 320x240");
        // The index next runs on across the frames, so the list has to be sorted by frame; an
        // entry out of order would hold back everything after it.
        for (int frame = 1, next = 0; frame <= 6; ++frame) {
            recorder.BeginFrame();
            for (; next < static_cast<int>(recorded.size()) && recorded[next].frame == frame; ++next)
                recorder.Record(recorded[next].event);
        }
        recorder.Finish();
    }

    const InputReplay replay = InputReplay::Load(file);
    // Fatal, because the loop below indexes both lists with the same i.
    ASSERT_EQ(replay.frameEvents().size(), recorded.size()) << FileText(file);
    EXPECT_TRUE(replay.timeEvents().empty());
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        EXPECT_EQ(replay.frameEvents()[i].at, recorded[i].frame) << i;
        ExpectSameEvent(replay.frameEvents()[i].event, recorded[i].event);
    }
    EXPECT_THAT(FileText(file),
                testing::StartsWith("# Played in a window\n# of 320x240\nframe 1 key down w\n"));
}

TEST(InputRecorder, AFileThatCannotBeCreatedOrWrittenIsNamed) {
    brenloch::test::TempFolder folder;
    // The folder "missing" is not created, so the file cannot be opened for writing.
    const auto file = folder.path() / "missing" / "played.replay";
    EXPECT_THAT([&] { InputRecorder(file, ""); },
                testing::ThrowsMessage<InputRecorder::WriteError>(testing::HasSubstr(file.string())));

    // A device is no file to record into: refused before anything is recorded.
    EXPECT_THAT(
        [&] { InputRecorder("/dev/full", "a heading longer than nothing"); },
        testing::ThrowsMessage<InputRecorder::WriteError>(testing::HasSubstr("/dev/full: it is a device")));
}

}  // namespace
