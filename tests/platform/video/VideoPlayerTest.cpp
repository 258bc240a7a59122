/*
 * Checks the video player against a virtual clock: when it is prepared, which time and frame it
 * reports after a number of steps, which events and errors it raises, and what its texture and
 * sound hold. One fixture uses a clip made from numbers alone, the other a real video file whose
 * pictures can be told apart by frame. Play and Prepare return before the clip is prepared; the
 * next world_.Step finishes that without advancing it. The expected times and frames therefore
 * count the steps after that one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/output/AudioOutput.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/ui/canvas/RawImage.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/decoding/VideoAudioStream.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/MixedSound.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestVideos.h"

using brenloch::test::TestVideos;
using engine::LogLevel;
using engine::Ref;
using engine::VideoClip;
using engine::VideoPlayer;

namespace {

class VideoPlayerTest : public testing::Test {
protected:
    brenloch::test::EngineWorld world_{0.1};
    // No video file is involved, only a length and a size. At 0.1 s a step the clip takes one step
    // to prepare and ten to play through.
    Ref<VideoClip> clip_ = VideoClip::Create("Intro", 1.0, 1280, 720);
    Ref<VideoPlayer> player_ = engine::GameObject::Create("Screen")->AddComponent<VideoPlayer>();
};

TEST_F(VideoPlayerTest, PreparesOnALaterFrameAndThenHasATextureOfTheClipsSize) {
    player_->SetClip(clip_);
    player_->Prepare();
    EXPECT_FALSE(player_->isPrepared());
    EXPECT_EQ(player_->texture(), nullptr);
    world_.Step();
    ASSERT_TRUE(player_->isPrepared());
    ASSERT_NE(player_->texture(), nullptr);
    EXPECT_EQ(player_->texture()->width(), 1280);
    EXPECT_EQ(player_->texture()->height(), 720);
    EXPECT_FALSE(player_->isPlaying());

    auto image = engine::GameObject::Create("Picture")->AddComponent<engine::RawImage>();
    EXPECT_EQ(image->texture(), nullptr);
    image->SetTexture(player_->texture());
    EXPECT_EQ(image->texture(), player_->texture());
}

TEST_F(VideoPlayerTest, PlaysOnUnscaledTimeToTheEndAndStopsBackAtZero) {
    player_->SetClip(clip_);
    engine::Time::SetTimeScale(0.0f);
    player_->Play();
    EXPECT_TRUE(player_->isPlaying());
    EXPECT_DOUBLE_EQ(player_->time(), 0.0);
    // The first frame finishes preparing; the clip then runs at 0.1 s a frame although the game is paused.
    world_.Step(4);
    EXPECT_TRUE(player_->isPrepared());
    EXPECT_NEAR(player_->time(), 0.3, 1e-6);
    // Ten more steps would make 1.3 s, but the time stops at exactly the clip's length.
    world_.Step(10);
    EXPECT_DOUBLE_EQ(player_->time(), 1.0);
    EXPECT_FALSE(player_->isPlaying());

    // Play at the end does not rewind: after the next step the clip is over again. Stop is what
    // puts the time back to 0.
    player_->Play();
    world_.Step();
    EXPECT_FALSE(player_->isPlaying());
    player_->Stop();
    EXPECT_DOUBLE_EQ(player_->time(), 0.0);
    player_->Play();
    // Stop leaves the clip prepared, so three steps are enough for 0.3 s where four were needed at
    // first.
    world_.Step(3);
    EXPECT_NEAR(player_->time(), 0.3, 1e-6);
    player_->Stop();
    EXPECT_FALSE(player_->isPlaying());
    EXPECT_DOUBLE_EQ(player_->time(), 0.0);
    world_.Step();
    EXPECT_DOUBLE_EQ(player_->time(), 0.0);
}

TEST_F(VideoPlayerTest, ANewClipDropsThePreparedPicture) {
    player_->SetClip(clip_);
    player_->Play();
    world_.Step(2);
    player_->SetClip(VideoClip::Create("Outro", 2.0, 640, 480));
    EXPECT_FALSE(player_->isPrepared());
    EXPECT_FALSE(player_->isPlaying());
    EXPECT_EQ(player_->texture(), nullptr);
    player_->Prepare();
    world_.Step();
    EXPECT_EQ(player_->texture()->width(), 640);
}

TEST_F(VideoPlayerTest, WithoutAClipNothingHappensButAWarning) {
    player_->Prepare();
    player_->Play();
    world_.Step();
    EXPECT_FALSE(player_->isPrepared());
    EXPECT_FALSE(player_->isPlaying());
    // One warning each from Prepare and Play; the step after them adds none.
    EXPECT_EQ(world_.log().Count(LogLevel::Warning), 2u);
}

// Plays the colour clip on a virtual clock of one frame's time (0.1 s) a frame.
class VideoFilePlayerTest : public testing::Test {
protected:
    VideoFilePlayerTest() {
        player_->SetClip(VideoClip::Open("Colours", TestVideos::Clip("Colours.webm")));
        // The three events share one type, so one loop subscribes to them, and events_ records
        // their names in the order they are raised. The callbacks use this and a pointer to the
        // player's event. subscriptions_ is declared last and so destroyed first, while events_
        // and player_ still exist.
        for (auto* event : {&player_->prepareCompleted(), &player_->started(), &player_->loopPointReached()})
            subscriptions_.push_back(
                event->Subscribe([this, event](VideoPlayer&) { events_.push_back(Name(event)); }));
    }

    // Tells the events apart by address; whatever is neither of the first two counts as the loop
    // point.
    std::string Name(const engine::MulticastEvent<VideoPlayer&>* event) const {
        if (event == &player_->prepareCompleted())
            return "prepared";
        return event == &player_->started() ? "started" : "loop point";
    }
    // Compares the reported frame number first and the pixels second, so a right number over a
    // stale picture fails too. The size comes from the texture, which lets the check work for a
    // target texture as well. The player must have a texture by the time the number matches.
    testing::AssertionResult Shows(long index) const {
        if (player_->frame() != index)
            return testing::AssertionFailure() << "frame " << player_->frame() << " instead of " << index;
        const auto& picture = *player_->texture();
        return TestVideos::ShowsFrame(picture.pixels(), picture.width(), picture.height(), index);
    }
    // Plays from the start: the first step prepares and shows frame 0, each further step is 0.1 s on.
    void PlayAndPrepare() {
        player_->Play();
        world_.Step();
        ASSERT_TRUE(player_->isPrepared());
    }

    brenloch::test::EngineWorld world_{0.1};
    Ref<VideoPlayer> player_ = engine::GameObject::Create("Screen")->AddComponent<VideoPlayer>();
    std::vector<std::string> events_;
    std::vector<engine::EventSubscription> subscriptions_;
};

TEST_F(VideoFilePlayerTest, ShowsEachFrameAtItsTimeAndEndsAtTheClipsLength) {
    const Ref<VideoClip> clip = player_->clip();
    EXPECT_DOUBLE_EQ(clip->length(), TestVideos::kLength);
    EXPECT_EQ(clip->width(), TestVideos::kWidth);
    EXPECT_EQ(clip->frameCount(), TestVideos::kFrameCount);
    PlayAndPrepare();
    EXPECT_EQ(player_->texture()->width(), TestVideos::kWidth);
    EXPECT_TRUE(Shows(0));
    // The preparing step does not raise "started"; that comes with the steps that follow.
    EXPECT_EQ(events_, std::vector<std::string>{"prepared"});
    for (long index = 1; index < TestVideos::kFrameCount; ++index) {
        SCOPED_TRACE(index);
        world_.Step();
        EXPECT_NEAR(player_->time(), 0.1 * static_cast<double>(index), 1e-6);
        EXPECT_TRUE(Shows(index));
        EXPECT_TRUE(player_->isPlaying());
    }
    EXPECT_EQ(events_, (std::vector<std::string>{"prepared", "started"}));
    // Frames last 0.1 s, so this step reaches the length of 0.6 s. The last picture stays, and the
    // loop point is raised although the player does not loop. Further steps raise nothing more.
    world_.Step();
    EXPECT_DOUBLE_EQ(player_->time(), TestVideos::kLength);
    EXPECT_FALSE(player_->isPlaying());
    EXPECT_TRUE(Shows(TestVideos::kFrameCount - 1));
    EXPECT_EQ(events_, (std::vector<std::string>{"prepared", "started", "loop point"}));
    world_.Step(3);
    EXPECT_EQ(events_.size(), 3u);
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 0u);
}

TEST_F(VideoFilePlayerTest, FramesFollowTheSpeedTheFrameTimeAndSkipOnDrop) {
    struct Case {
        const char* what;
        float speed;
        double frameSeconds;
        bool skipOnDrop;
        std::vector<long> shown;
    };
    // The frame due is the clip time divided by 0.1 s, rounded down, and 5 is the last. Double
    // speed reaches 0.2, 0.4 and 0.6 s and shows 2, 4 and the last frame; half speed reaches 0.05,
    // 0.1, 0.15 and 0.2 s, giving 0, 1, 1, 2. Steps of 0.25 s jump to 2 and 5, but without
    // skipping each step moves on by just one frame.
    const Case cases[] = {
        {"double speed", 2.0f, 0.1, true, {2, 4, 5}},
        {"half speed", 0.5f, 0.1, true, {0, 1, 1, 2}},
        {"long frames skip", 1.0f, 0.25, true, {2, 5}},
        {"long frames without skipping", 1.0f, 0.25, false, {1, 2, 3, 4, 5}},
        {"short frames", 1.0f, 0.05, false, {0, 1, 1, 2}},
    };
    for (const auto& [what, speed, frameSeconds, skipOnDrop, shown] : cases) {
        SCOPED_TRACE(what);
        const Ref<VideoClip> clip = player_->clip();
        // Taking the clip away first makes the player drop its preparation, so each case starts
        // again from the first frame.
        player_->SetClip(nullptr);
        player_->SetClip(clip);
        player_->SetPlaybackSpeed(speed);
        player_->SetSkipOnDrop(skipOnDrop);
        PlayAndPrepare();
        // Set only after preparing and put back below, so that the preparing step takes the usual
        // 0.1 s in each case.
        world_.clock().SetFrameDelta(frameSeconds);
        for (const long index : shown) {
            world_.Step();
            EXPECT_TRUE(Shows(index));
        }
        world_.clock().SetFrameDelta(0.1);
    }
}

TEST_F(VideoFilePlayerTest, PauseHoldsTheFrameAndStopGoesBackToTheFirst) {
    PlayAndPrepare();
    world_.Step(2);
    player_->Pause();
    EXPECT_TRUE(player_->isPaused());
    world_.Step(3);
    EXPECT_NEAR(player_->time(), 0.2, 1e-6);
    EXPECT_TRUE(Shows(2));
    player_->Play();
    EXPECT_FALSE(player_->isPaused());
    world_.Step();
    EXPECT_TRUE(Shows(3));

    player_->Stop();
    EXPECT_EQ(player_->frame(), -1);
    EXPECT_DOUBLE_EQ(player_->time(), 0.0);
    player_->Play();
    // The clip is still prepared after Stop, so this first step already advances 0.1 s to frame 1,
    // whereas PlayAndPrepare leaves the player at frame 0.
    world_.Step();
    EXPECT_TRUE(Shows(1));
    world_.Step();
    EXPECT_TRUE(Shows(2));
}

TEST_F(VideoFilePlayerTest, ALoopingPlayerStartsOverAtTheLoopPoint) {
    player_->SetIsLooping(true);
    PlayAndPrepare();
    // The sixth step after preparing reaches 0.6 s, the clip's length, and the time wraps to 0.
    world_.Step(6);
    EXPECT_TRUE(player_->isPlaying());
    EXPECT_NEAR(player_->time(), 0.0, 1e-6);
    EXPECT_TRUE(Shows(0));
    EXPECT_EQ(events_.back(), "loop point");
    world_.Step(2);
    EXPECT_TRUE(Shows(2));
    world_.Step(6);
    // Fourteen steps in all: the loop point falls on the 6th and the 12th.
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "loop point"), 2);
}

TEST_F(VideoFilePlayerTest, FramesGoIntoTheTargetTextureAtItsSize) {
    const Ref<engine::RenderTexture> target = engine::RenderTexture::Create(16, 8, 0);
    player_->SetTargetTexture(target);
    player_->SetIsLooping(true);
    PlayAndPrepare();
    world_.Step(2);
    EXPECT_EQ(player_->texture(), Ref<engine::Texture>(target.get()));
    EXPECT_TRUE(TestVideos::ShowsFrame(target->pixels(), 16, 8, 2));

    // The frames decoded ahead for the old target are left out of a new one (how many there are depends
    // on the worker); those decoded after the change are shown, from the loop point on at the latest.
    const Ref<engine::RenderTexture> wider = engine::RenderTexture::Create(32, 8, 0);
    player_->SetTargetTexture(wider);
    world_.Step(3);
    // The frame number follows the clock from 2 to 5 even where a picture was left out, so only
    // the number is checked here.
    EXPECT_EQ(player_->frame(), 5);
    // That makes seven steps since preparing: the sixth starts over at frame 0 and the seventh
    // shows frame 1. The five further down make twelve, which is frame 0 again.
    world_.Step(2);
    EXPECT_TRUE(Shows(1));
    // Without a target the frames go into a texture of the clip's size again.
    player_->SetTargetTexture(nullptr);
    world_.Step(5);
    EXPECT_EQ(player_->texture()->width(), TestVideos::kWidth);
    EXPECT_TRUE(Shows(0));
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 0u);
}

TEST_F(VideoFilePlayerTest, TheSoundTrackFillsAsTheClipPlays) {
    EXPECT_EQ(player_->audioTrackCount(), 1);
    // Left to the caller to read, the stream is not taken from as the clip plays.
    player_->SetAudioOutputMode(engine::VideoAudioOutputMode::APIOnly);
    PlayAndPrepare();
    ASSERT_NE(player_->audioStream(), nullptr);
    world_.Step(6);
    EXPECT_GT(player_->audioStream()->availableFrames(), 0u);
}

TEST_F(VideoFilePlayerTest, TheSoundTrackIsHeardThroughTheSoundOutputWhileTheClipPlays) {
    brenloch::test::TempFolder folder;
    ASSERT_TRUE(engine::AudioOutput::WriteToFile(folder.path() / "mix.wav"));
    PlayAndPrepare();
    // The preparing step fills the first 0.1 s of the recording, so the tone runs from 0.1 s to
    // 0.5 s, around the window measured below. The pause comes 0.4 s into the 0.6 s clip, before
    // its sound would end by itself.
    world_.Step(4);
    player_->Pause();
    world_.Step(3);
    engine::AudioOutput::Close();

    const auto sound = brenloch::test::MixedSound::Read(folder.path() / "mix.wav");
    // The clip's sound is lossy: its tone is judged within 2 % of its pitch and 15 % of its loudness.
    const double tone = brenloch::test::SineRms(TestVideos::kTonePeak);
    EXPECT_NEAR(sound.Frequency(0, 0.15, 0.35), TestVideos::kToneHertz, 0.02 * TestVideos::kToneHertz);
    EXPECT_NEAR(sound.Rms(0, 0.15, 0.35), tone, 0.15 * tone);
    EXPECT_LT(sound.Rms(0, sound.seconds() - 0.15, sound.seconds()), 0.01) << "silent once paused";
}

TEST_F(VideoFilePlayerTest, AFileThatCannotBeOpenedOrDecodedRaisesTheErrorAndIsLoggedOnce) {
    brenloch::test::TempFolder folder;
    const auto broken = folder.path() / "Broken.webm";
    std::ofstream(broken) << "not a video";
    const auto spoiled = folder.path() / "Spoiled.webm";
    std::filesystem::copy_file(TestVideos::Clip("Colours.webm"), spoiled);
    world_.log().Clear();
    const Ref<VideoClip> brokenClip = VideoClip::Open("Broken", broken);
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, broken.string()));
    // This file opened when its clip was made and was broken before it played.
    const Ref<VideoClip> spoiledClip = VideoClip::Open("Spoiled", spoiled);
    std::ofstream(spoiled, std::ios::trunc) << "not a video any more";

    struct Case {
        Ref<VideoClip> clip;
        std::size_t errorsThePlayerLogs;
    };
    // Opening the broken clip has already logged its error, so the player adds none. The spoiled
    // clip opened without one, so the player is the first to meet the failure and logs it. The
    // error event is raised once in both cases.
    const Case cases[] = {{brokenClip, 0}, {spoiledClip, 1}};
    std::vector<std::string> reasons;
    // The subscription is held in a variable for the whole loop. Declared after reasons, it is
    // destroyed before the vector its callback writes to.
    const auto errors = player_->errorReceived().Subscribe(
        [&](VideoPlayer&, const std::string& reason) { reasons.push_back(reason); });
    for (const auto& [clip, errorsThePlayerLogs] : cases) {
        SCOPED_TRACE(clip->name());
        world_.log().Clear();
        reasons.clear();
        player_->SetClip(clip);
        player_->Play();
        EXPECT_TRUE(reasons.empty());
        // The error arrives during a step, not inside Play. Stepping three times also shows that
        // it is not raised again.
        world_.Step(3);
        ASSERT_EQ(reasons.size(), 1u);
        EXPECT_NE(reasons[0], "");
        EXPECT_FALSE(player_->isPlaying());
        EXPECT_FALSE(player_->isPrepared());
        EXPECT_EQ(world_.log().Count(LogLevel::Error), errorsThePlayerLogs);
        EXPECT_EQ(world_.log().Contains(LogLevel::Error, clip->file().string()), errorsThePlayerLogs == 1);
    }
}

}  // namespace
