#include <gtest/gtest.h>

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/ui/canvas/RawImage.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoPlayer.h"
#include "tests/support/EngineWorld.h"

using engine::LogLevel;
using engine::Ref;
using engine::VideoClip;
using engine::VideoPlayer;

namespace {

class VideoPlayerTest : public testing::Test {
protected:
    brenloch::test::EngineWorld world_{0.1};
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
    world_.Step(10);
    EXPECT_DOUBLE_EQ(player_->time(), 1.0);
    EXPECT_FALSE(player_->isPlaying());

    player_->Play();
    world_.Step();
    EXPECT_FALSE(player_->isPlaying());
    player_->Stop();
    EXPECT_DOUBLE_EQ(player_->time(), 0.0);
    player_->Play();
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
    EXPECT_EQ(world_.log().Count(LogLevel::Warning), 2u);
}

}  // namespace
