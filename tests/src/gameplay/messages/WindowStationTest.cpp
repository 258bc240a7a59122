/*
 * Runs a window station that plays a video at scene start, on entering or on interact, and records
 * what happens in a text trace. The fixture adds a video window to the manager, and each played
 * event appends "played " to the trace. The table test puts "| " between the three stages, so the
 * position of the word tells which stage started the video. The other tests cover the need to be
 * inside, the single play per scene load, and a window that cannot be found. Progress entries in
 * the save store link a station to earlier runs, so they have to be stored before the station is
 * added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoPlayer.h"
#include "src/foundation/save/SaveStore.h"
#include "src/gameplay/messages/WindowStation.h"
#include "src/ui/windows/VideoWindow.h"
#include "tests/src/gameplay/messages/LevelHudFixture.h"
#include "tests/support/CallbackOwner.h"

namespace brenloch {
namespace {

using engine::InputEvent;
using engine::Key;

class WindowStationTest : public test::messages::LevelHudFixture {
protected:
    WindowStationTest() {
        window = test::window_scene::MakeWindow<VideoWindow>("VideoWindow", [this](VideoWindow& made) {
            made.skipAction = WindowAction("Skip");
            made.videoPlayer = made.gameObject().AddComponent<engine::VideoPlayer>();
        });
        manager = MakeWindowManager({window});
    }

    // A station for a ten-second clip, started in the next frame.
    engine::Ref<WindowStation> AddStation(int mode, bool once) {
        auto made = test::window_scene::MakeComponent<WindowStation>("Station", [&](WindowStation& station) {
            station.interactAction = PlayerAction("Player/Interact");
            // The clip's name is the first part of the progress id: "Intro" followed by
            // kProgressSuffix is the entry the table test stores beforehand.
            station.clip = engine::VideoClip::Create("Intro", 10.0, 640, 360);
            station.mode = mode;
            station.once = once;
        });
        // Added before the step below, because a station in mode 1 plays in that very frame and
        // its event would otherwise be missed.
        made->playedEvent.AddListener(brenloch::test::CallbackOwner(), [this] { trace += "played "; });
        world.Step();
        return made;
    }
    void PressInteract() {
        Frame({InputEvent::KeyDown(Key::F)});
        Frame({InputEvent::KeyUp(Key::F)});
    }

    engine::Ref<VideoWindow> window;
    engine::Ref<WindowManager> manager;
    std::string trace;
};

struct StationCase {
    int mode;
    bool once;
    // Whether a done entry for the clip is in the save store before the station starts.
    bool savedAsPlayed;
    // The played events at start, after entering and after pressing interact, in that order.
    const char* trace;
    // Whether a done entry exists at the end. Without once, playing writes none, so the value then
    // equals savedAsPlayed.
    bool savedAfter;
};

class WindowStationModeTest : public WindowStationTest, public ::testing::WithParamInterface<StationCase> {};

// For mode 2 with once and nothing saved, the start adds nothing, entering adds "played " after
// the first bar, and the press adds nothing more because the station has already played: "| played
// | ".
TEST_P(WindowStationModeTest, PlaysByItsModeOncePerSaveWhenAsked) {
    const StationCase& run = GetParam();
    if (run.savedAsPlayed)
        SaveStore::StoreProgressEntries(
            {ProgressEntry{"Intro" + std::string(WindowStation::kProgressSuffix), true}});
    auto station = AddStation(run.mode, run.once);
    trace += "| ";
    station->OnTriggerEnter(PlayerCollider());
    trace += "| ";
    PressInteract();
    EXPECT_EQ(trace, run.trace);
    // The ten-second clip outlasts these few frames, so the window is still open exactly when
    // something was played.
    EXPECT_EQ(window->isOpen, trace.find("played") != std::string::npos);
    const auto entry = SaveStore::FindProgressEntry(station->ProgressId());
    EXPECT_EQ(entry.has_value() && entry->done, run.savedAfter);
}

// Modes 1, 2 and 3 play at start, on entering and on interact; 0 and 4 play at none of them. A
// saved entry holds the video back only together with once.
INSTANTIATE_TEST_SUITE_P(
    Modes, WindowStationModeTest,
    ::testing::Values(
        StationCase{1, true, false, "played | | ", true}, StationCase{1, false, false, "played | | ", false},
        StationCase{1, true, true, "| | ", true}, StationCase{1, false, true, "played | | ", true},
        StationCase{2, true, false, "| played | ", true}, StationCase{2, true, true, "| | ", true},
        StationCase{2, false, true, "| played | ", true}, StationCase{3, true, false, "| | played ", true},
        StationCase{3, false, false, "| | played ", false}, StationCase{3, true, true, "| | ", true},
        StationCase{0, true, false, "| | ", false}, StationCase{4, false, false, "| | ", false}));

TEST_F(WindowStationTest, InteractPlaysOnlyWhileThePlayerIsInside) {
    auto station = AddStation(WindowStation::kPlayOnInteract, false);
    PressInteract();
    station->OnTriggerEnter(PlayerCollider());
    station->OnTriggerExit(PlayerCollider());
    PressInteract();
    // Neither the press before entering nor the one after leaving counts, and the frames below
    // show that they are not kept for the next entry either.
    EXPECT_EQ(trace, "");
    station->OnTriggerEnter(PlayerCollider());
    world.Step(3);
    EXPECT_EQ(trace, "") << "a press counts only in its own frame";
    PressInteract();
    EXPECT_EQ(trace, "played ");
}

TEST_F(WindowStationTest, ItPlaysOncePerSceneLoadAndReportsTheWindowsEnd) {
    auto station = AddStation(WindowStation::kPlayOnEnter, false);
    int finished = 0;
    const auto subscription = station->finishedEvent.SubscribeListener([&finished] { ++finished; });
    station->OnTriggerEnter(PlayerCollider());
    // One second more than the clip lasts, so that the window closes by itself and reports its
    // end.
    world.StepSeconds(11.0);
    EXPECT_FALSE(window->isOpen);
    EXPECT_EQ(finished, 1);
    // Entering again plays nothing although once is false: the limit per scene load does not
    // depend on the save store.
    station->OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(trace, "played ");
}

// once is true here to show that a failed attempt is not saved as played, which would block the
// video in later runs.
TEST_F(WindowStationTest, WithoutAVideoWindowAnErrorAndNothingPlays) {
    manager->windowsByName.clear();
    auto station = AddStation(WindowStation::kPlayOnEnter, true);
    world.log().Clear();
    station->OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(station->played());
    EXPECT_FALSE(SaveStore::FindProgressEntry(station->ProgressId()).has_value());
}

}  // namespace
}  // namespace brenloch
