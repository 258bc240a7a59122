/*
 * Drives a gesture reader with replay text and compares the events it raises, in order, with
 * expected lines. Play queues the events due on each frame and steps the world, and the reader
 * turns them into gestures that a GestureLog, attached before the replay starts, collects as text.
 * Touches last from one Play call to the next, so a test can press in one and lift in another. The
 * pinch arithmetic is tested on its own at the end, with plain vectors and no scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/app/Screen.h"
#include "platform/core/object/GameObject.h"
#include "platform/input/events/InputReplay.h"
#include "src/camera/touch/TouchGestureReader.h"
#include "src/camera/touch/UiPointer.h"
#include "tests/src/camera/touch/GestureLog.h"
#include "tests/src/camera/touch/TestButton.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"

using brenloch::PinchInfo;
using brenloch::TouchGestureReader;
using engine::Vector3;
using Lines = std::vector<std::string>;

namespace {

// A reader on a 1920 x 1080 screen at 60 frames per second, driven by replays in the player's format.
class GestureRun {
public:
    // The members are already built when this body runs, so the world exists before the reader's
    // object is created in it.
    GestureRun() {
        engine::Screen::SetResolution(1920, 1080, engine::FullScreenMode::Windowed);
        reader = engine::GameObject::Create("Camera")->AddComponent<TouchGestureReader>();
    }
    ~GestureRun() { engine::Screen::ResetState(); }

    // Plays the replay for `frames` frames; its frame numbers count from the first of them.
    void Play(const std::string& text, int frames) {
        auto replay = engine::InputReplay::Parse(text, "gesture.replay");
        for (int frame = 1; frame <= frames; ++frame) {
            replay.QueueDue(frame, world.clock().Now());
            world.Step();
        }
    }

    static void MakeButton() { brenloch::test::MakeButton(); }

    // Destroyed in reverse order: the reader reference goes first, then the world, and the input
    // last.
    brenloch::test::FreshInput input;
    brenloch::test::EngineWorld world;
    engine::Ref<TouchGestureReader> reader;
};

// The run is a class of its own so that the scenario table can build one per entry, while this
// fixture gives the single tests the same setup.
class TouchGestureReaderTest : public testing::Test, public GestureRun {};

// One replay and the log lines it must give. Entries that leave out the last fields get a long
// press that starts a drag and no check of the pinch updates.
struct Scenario {
    const char* name;
    const char* replay;
    int frames;
    Lines expected;
    bool longPressStartsDrag = true;
    // PinchInfo updates expected; -1 leaves them unchecked.
    int pinchUpdates = -1;
};

// Every replay starts 0.6 s in, so that its first tap is no double tap of the start-up.
TEST(TouchGestureReaderScenarios, ReplaysGiveTheirGestureSequences) {
    // A drag needs 96 pixels: 500 to 596 starts one, 500 to 595 is still a tap. It starts from the
    // position of the frame before the distance was reached, hence 550,500 in one case and 500,500
    // where the finger jumps to 700. The double tap leaves 18 frames, 0.3 s, between a lift and
    // the next press, and the single taps 30 frames, 0.5 s. Two fingers landing on the same frame
    // give neither press nor release, and a finger left over from a pinch drags without covering
    // the distance.
    const Scenario scenarios[] = {
        {"tap",
         "frame 40 touch 1 began 500 500\nframe 42 touch 1 ended 500 500\n",
         45,
         {"press 500,500", "tap 500,500", "release"}},
        {"double tap within 0.5 s",
         "frame 40 touch 1 began 500 500\nframe 42 touch 1 ended 500 500\n"
         "frame 60 touch 2 began 505 500\nframe 62 touch 2 ended 505 500\n",
         65,
         {"press 500,500", "tap 500,500", "release", "press 505,500", "tap 505,500 double", "release"}},
        {"taps 0.5 s apart are single",
         "frame 40 touch 1 began 500 500\nframe 41 touch 1 ended 500 500\n"
         "frame 71 touch 2 began 500 500\nframe 72 touch 2 ended 500 500\n",
         75,
         {"press 500,500", "tap 500,500", "release", "press 500,500", "tap 500,500", "release"}},
        {"long tap starts a drag",
         "frame 40 touch 1 began 500 500\nframe 90 touch 1 ended 500 500\n",
         93,
         {"press 500,500", "drag start 500,500 long", "drag 500,500 500,500", "drag end 500,500", "release"}},
        {"long tap without drag",
         "frame 40 touch 1 began 500 500\nframe 90 touch 1 ended 500 500\n",
         93,
         {"press 500,500", "tap 500,500 long", "release"},
         false},
        {"movement of exactly the drag distance",
         "frame 40 touch 1 began 500 500\nframe 42 touch 1 moved 550 500\nframe 43 touch 1 moved 596 500\n"
         "frame 44 touch 1 ended 596 500\n",
         46,
         {"press 500,500", "drag start 550,500", "drag 550,500 596,500", "drag end 596,500", "release"}},
        {"movement just short of it",
         "frame 40 touch 1 began 500 500\nframe 42 touch 1 moved 595 500\nframe 44 touch 1 ended 595 500\n",
         46,
         {"press 500,500", "tap 595,500", "release"}},
        {"pinch start, update, end",
         "frame 40 touch 1 began 500 500\nframe 40 touch 2 began 900 500\nframe 41 touch 2 moved 1000 500\n"
         "frame 42 touch 1 ended 500 500\nframe 42 touch 2 ended 1000 500\n",
         45,
         {"pinch start", "pinch", "pinch end"},
         true,
         2},
        {"three touches freeze the pinch",
         "frame 40 touch 1 began 500 500\nframe 40 touch 2 began 900 500\nframe 41 touch 3 began 100 100\n"
         "frame 42 touch 2 moved 1000 500\nframe 43 touch 3 ended 100 100\nframe 45 touch 1 ended 500 500\n"
         "frame 45 touch 2 ended 1000 500\n",
         48,
         {"pinch start", "pinch", "pinch end"},
         true,
         2},
        {"a pinch ending on one finger drags at once",
         "frame 40 touch 1 began 500 500\nframe 40 touch 2 began 900 500\nframe 42 touch 2 ended 900 500\n"
         "frame 44 touch 1 moved 510 500\nframe 45 touch 1 ended 510 500\n",
         48,
         {"pinch start", "pinch", "pinch end", "drag start 500,500", "drag 500,500 500,500",
          "drag 500,500 510,500", "drag end 510,500"}},
        {"both fingers lifting end the drag",
         "frame 40 touch 1 began 500 500\nframe 42 touch 1 moved 700 500\nframe 43 touch 2 began 900 500\n"
         "frame 44 touch 1 ended 700 500\nframe 44 touch 2 ended 900 500\n",
         47,
         {"press 500,500", "drag start 500,500", "drag 500,500 700,500", "pinch start", "pinch", "pinch end",
          "drag end 700,500", "release"}},
        {"the mouse never pinches",
         "frame 40 mouse move 500 500\nframe 41 mouse down left\nframe 43 mouse move 700 500\n"
         "frame 45 mouse up left\n",
         47,
         {"press 500,500", "drag start 500,500", "drag 500,500 700,500", "drag end 700,500", "release"},
         true,
         0},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        // A new world for each entry restarts the clock and leaves no earlier tap that could turn
        // the next one into a double tap.
        GestureRun run;
        run.reader->longPressStartsDrag = scenario.longPressStartsDrag;
        brenloch::test::GestureLog log(*run.reader);
        run.Play(scenario.replay, scenario.frames);
        EXPECT_EQ(log.lines, scenario.expected);
        // The log merges repeated pinch lines, so only this count shows a frozen pinch: with three
        // touches, two fingers are down from frame 40 to 45 but just 2 updates are expected.
        if (scenario.pinchUpdates >= 0) {
            EXPECT_EQ(static_cast<int>(log.pinches.size()), scenario.pinchUpdates);
        }
    }
}

TEST_F(TouchGestureReaderTest, LongTapProgressRunsFromZeroToOne) {
    // A hold that starts a drag would end the long tap early, so it is switched off to follow the
    // progress to its end.
    reader->longPressStartsDrag = false;
    brenloch::test::GestureLog log(*reader);
    Play("frame 40 touch 1 began 500 500\nframe 100 touch 1 ended 500 500\n", 102);
    ASSERT_FALSE(log.progress.empty());
    // The first report comes one frame after the press: 1/60 s of the 0.7 s that a long tap takes,
    // about 0.024.
    EXPECT_NEAR(log.progress.front(), 1.0f / 60.0f / 0.7f, 1e-3f);
    EXPECT_TRUE(std::is_sorted(log.progress.begin(), log.progress.end()));
    // The finger stays down for 60 frames, a full second, so the progress has to stop at exactly 1
    // and not run on past it.
    EXPECT_FLOAT_EQ(log.progress.back(), 1.0f);
}

TEST_F(TouchGestureReaderTest, TheDragOffsetReachesItsWholeValueAfterATenthOfASecond) {
    brenloch::test::GestureLog log(*reader);
    Play(
        "frame 40 touch 1 began 500 500\nframe 42 touch 1 moved 550 500\nframe 43 touch 1 moved 596 500\n"
        "frame 55 touch 1 ended 596 500\n",
        57);
    ASSERT_GE(log.dragOffsets.size(), 7u);
    // The drag starts at 550, 50 pixels from the press, and that offset is blended in over 0.1 s,
    // which is 6 frames. The first drag frame has 50 / 6 = 8.33, the fifth 41.67, and from the
    // sixth on the whole 50 stays.
    EXPECT_NEAR(log.dragOffsets[0].x, 50.0f / 6.0f, 0.01f);
    EXPECT_NEAR(log.dragOffsets[4].x, 50.0f * 5.0f / 6.0f, 0.01f);
    EXPECT_FLOAT_EQ(log.dragOffsets[5].x, 50.0f);
    EXPECT_FLOAT_EQ(log.dragOffsets[6].x, 50.0f);
}

TEST_F(TouchGestureReaderTest, TheMovementHistoryKeepsTheLastFiveAndEndsWithTheirMean) {
    std::vector<Vector3> ends;
    const auto subscription =
        reader->DragEnded.Subscribe([&](Vector3, Vector3 mean) { ends.push_back(mean); });
    std::string replay = "frame 40 touch 1 began 500 500\n";
    // Ten steps of 100 pixels on frames 42 to 51, twice what the history holds, so the older ones
    // must drop out.
    for (int step = 1; step <= 10; ++step)
        replay += "frame " + std::to_string(41 + step) + " touch 1 moved " +
                  std::to_string(500 + step * 100) + " 500\n";
    replay += "frame 52 touch 1 ended 1500 500\n";
    Play(replay, 40 + 15);
    EXPECT_LE(reader->recentMovements().size(), TouchGestureReader::kMovementHistory);
    ASSERT_EQ(ends.size(), 1u);
    // The lift on frame 52 is at the position of the last step and adds a movement of zero, so the
    // mean is 400 / 5 = 80 and not 100.
    EXPECT_NEAR(ends[0].x, 100.0f * 4.0f / 5.0f, 1e-3f)
        << "the last five frames: four steps and the still end";
}

TEST_F(TouchGestureReaderTest, SuspensionSilencesEverythingUntilTheFirstFrameWithNothingDown) {
    brenloch::test::GestureLog log(*reader);
    Play("frame 40 touch 1 began 500 500\n", 41);
    reader->SuspendUntilRelease();
    // Drops the press from before the suspension, so that the lines below can only come from after
    // it.
    log.lines.clear();
    // The finger moves 400 pixels, far beyond the drag distance, and lifts. The reader is still
    // suspended on the frame of the lift, because the ending touch is present in it, and only the
    // empty frame after it ends the suspension.
    Play("frame 2 touch 1 moved 900 500\nframe 4 touch 1 ended 900 500\n", 4);
    EXPECT_TRUE(reader->suspended());
    EXPECT_TRUE(log.lines.empty());
    Play("", 1);
    EXPECT_FALSE(reader->suspended()) << "the first frame with nothing down lifts it";
    EXPECT_EQ(log.lines, Lines{"release"}) << "the suspended press is released, but is no tap";
    Play("frame 1 touch 2 began 400 400\nframe 2 touch 2 ended 400 400\n", 4);
    EXPECT_EQ(log.lines, (Lines{"release", "press 400,400", "tap 400,400", "release"}));
}

TEST_F(TouchGestureReaderTest, ATouchPressOnAButtonGivesNoDragAndNoTap) {
    // The button covers 200 to 400 on both axes, so the whole path stays on it. It ends 95 pixels
    // right and 90 up, about 131 from the press, which would be a drag if the press had not landed
    // on the UI.
    MakeButton();
    brenloch::test::GestureLog log(*reader);
    Play(
        "frame 40 touch 1 began 300 300\nframe 42 touch 1 moved 390 300\nframe 43 touch 1 moved 395 390\n"
        "frame 45 touch 1 ended 395 390\n",
        48);
    EXPECT_EQ(log.lines, (Lines{"press 300,300", "release"}));
}

TEST_F(TouchGestureReaderTest, TheUiUnderThePointerNeedsAnEventSystem) {
    Play("frame 1 touch 1 began 300 300\n", 2);
    EXPECT_EQ(brenloch::UiPointer::GetObjectUnderPointer(), nullptr);
    MakeButton();
    // The touch was never lifted, so the pointer still rests at 300,300, and one frame is enough
    // for the new button to be found under it.
    Play("", 1);
    // Has to stop the test on null, because the next line reads the object's name.
    ASSERT_NE(brenloch::UiPointer::GetObjectUnderPointer(), nullptr);
    EXPECT_EQ(brenloch::UiPointer::GetObjectUnderPointer()->name(), "Button");
}

struct RotationCase {
    const char* name;
    Vector3 last;
    Vector3 now;
    float delta;
};

TEST(PinchInfoTest, RotationIsSignedByTheTurnAndZeroForEqualVectors) {
    // A turn from x toward y counts as positive. Opposite vectors have no turning direction of
    // their own, so their 180 degrees must have a fixed sign.
    const RotationCase cases[] = {
        {"counter-clockwise", {100, 0, 0}, {0, 100, 0}, 90.0f},
        {"clockwise", {100, 0, 0}, {0, -100, 0}, -90.0f},
        {"opposite counts as positive", {100, 0, 0}, {-100, 0, 0}, 180.0f},
        {"approximately equal", {100, 0, 0}, {100.000001f, 0, 0}, 0.0f},
    };
    for (const RotationCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_NEAR(PinchInfo::RotationDelta(testCase.last, testCase.now), testCase.delta, 1e-3f);
    }
}

TEST(PinchInfoTest, TheRatioDividesByTheStretchAndIsZeroWithoutOne) {
    // Both vectors are 100 long, so there is no stretch to divide by and the answer is 0 instead
    // of infinity.
    EXPECT_FLOAT_EQ(PinchInfo::RotationToStretchRatio(10.0f, {100, 0, 0}, {0, 100, 0}), 0.0f);
    EXPECT_FLOAT_EQ(PinchInfo::RotationToStretchRatio(10.0f, {100, 0, 0}, {0, 120, 0}), 0.5f);
    // The length shrinks by 20, yet -10 gives -0.5 and not 0.5: the size of the stretch divides,
    // and the sign comes from the rotation alone.
    EXPECT_FLOAT_EQ(PinchInfo::RotationToStretchRatio(-10.0f, {100, 0, 0}, {80, 0, 0}), -0.5f);
}

// Movements of the two fingers, the vector from one finger to the other, and the swipe expected
// from them.
struct SwipeCase {
    const char* name;
    Vector3 move0;
    Vector3 move1;
    Vector3 fingers;
    float swipe;
};

TEST(PinchInfoTest, ATiltSwipeNeedsBothFingersVerticalTogetherAndSideBySide) {
    // A swipe is the mean of both vertical movements, such as (0.02 + 0.04) / 2 = 0.03. Each
    // movement needs a vertical share of at least 0.7: (0.08, 0.06) has 0.6 and fails, (0.07,
    // 0.0714) has 0.714 and passes. The line between the fingers needs a horizontal share of 0.5:
    // (100, 400) has 0.24 and fails, (100, 173.2) just reaches it.
    const SwipeCase cases[] = {
        {"both up", {0, 0.02f, 0}, {0, 0.04f, 0}, {400, 0, 0}, 0.03f},
        {"both down", {0, -0.02f, 0}, {0, -0.02f, 0}, {400, 0, 0}, -0.02f},
        {"opposite ways", {0, 0.02f, 0}, {0, -0.02f, 0}, {400, 0, 0}, 0.0f},
        {"a still finger is no swipe", {0, 0.0f, 0}, {0, 0.02f, 0}, {400, 0, 0}, 0.0f},
        {"too slanted", {0.08f, 0.06f, 0}, {0, 0.02f, 0}, {400, 0, 0}, 0.0f},
        {"just steep enough", {0.07f, 0.0714f, 0}, {0, 0.02f, 0}, {400, 0, 0}, 0.0457f},
        {"fingers one above the other", {0, 0.02f, 0}, {0, 0.02f, 0}, {100, 400, 0}, 0.0f},
        {"fingers just aligned enough", {0, 0.02f, 0}, {0, 0.02f, 0}, {100, 173.2f, 0}, 0.02f},
    };
    for (const SwipeCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_NEAR(PinchInfo::TiltSwipe(testCase.move0, testCase.move1, testCase.fingers, 0.7f, 0.5f),
                    testCase.swipe, 1e-4f);
    }
}

}  // namespace
