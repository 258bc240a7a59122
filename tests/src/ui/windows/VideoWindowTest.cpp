/*
 * Follows a cutscene window from the start of a clip to its end and checks what it takes from the
 * game and when it gives it back. Playing mutes two mixer groups, hides the HUD and disables
 * player input. The end comes from the clip's timer, a held skip key, a direct close or a decoding
 * failure, and all of them stop the video, restore the sound, tell the caller and may load a next
 * scene. Input alone returns later, after a second of real time. Tests step the world to fixed
 * moments on either side of these limits.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/loop/Time.h"
#include "platform/ui/canvas/Image.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoPlayer.h"
#include "src/foundation/loading/startup/SceneKeyResolver.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/ui/windows/VideoWindow.h"
#include "tests/src/ui/windows/WindowsFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestVideos.h"
#include "tests/support/foundation/RecordingSceneLoads.h"

namespace brenloch {
namespace {

using engine::InputEvent;
using engine::Key;

// The music and effects groups carry the player's volume and the cutscene's mute as two stages.
constexpr const char* kMixerJson = R"({
  "groups": [{"name": "Master"},
             {"name": "Music", "parent": "Master", "volume": ["MusicVolume", "MusicCutsceneVolume"]},
             {"name": "Effects", "parent": "Master", "volume": ["EffectsVolume", "EffectsCutsceneVolume"]}],
  "parameters": {"MusicVolume": 0.0, "EffectsVolume": 0.0, "VoiceVolume": 0.0,
                 "MusicCutsceneVolume": 0.0, "EffectsCutsceneVolume": 0.0}})";

class VideoWindowTest : public test::windows::WindowsFixture {
protected:
    VideoWindowTest() {
        window = test::window_scene::MakeWindow<VideoWindow>("Video", [this](VideoWindow& made) {
            made.skipAction = WindowAction("Skip");
            made.videoPlayer = made.gameObject().AddComponent<engine::VideoPlayer>();
            made.skipFill = engine::GameObject::Create("SkipFill")->AddComponent<engine::Image>();
            made.skipFill->SetFillAmount(0.0f);
            made.mixer = mixer;
        });
    }

    static engine::Ref<engine::VideoClip> Clip(double seconds) {
        return engine::VideoClip::Create("Cutscene", seconds, 1920, 1080);
    }
    float Volume(const char* parameter) const {
        // If GetFloat doesn't write a value, 99 is returned, which matches none of the volumes the
        // tests expect.
        float value = 99.0f;
        mixer->GetFloat(parameter, value);
        return value;
    }
    float Fill() const { return window->skipFill->fillAmount(); }

    // Initialised before the constructor body runs, which hands it to the window.
    engine::Ref<engine::AudioMixer> mixer = engine::AudioMixer::Parse(kMixerJson, "Main");
    engine::Ref<VideoWindow> window;
};

TEST_F(VideoWindowTest, PlayingMutesTwoGroupsAndTakesTheHudAndInput) {
    ASSERT_TRUE(window->Play(Clip(3.0), caller, ""));
    EXPECT_TRUE(window->isOpen);
    EXPECT_TRUE(window->videoPlayer->isPlaying());
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(PlayerInputEnabled());
    EXPECT_TRUE(window->skipAction.action()->enabled());
    EXPECT_EQ(Volume("MusicCutsceneVolume"), -80.0f);
    EXPECT_EQ(Volume("EffectsCutsceneVolume"), -80.0f);
    // The voice volume has no part in the mute and keeps its starting value.
    EXPECT_EQ(Volume("VoiceVolume"), 0.0f);
}

TEST_F(VideoWindowTest, HoldingSkip) {
    struct Case {
        const char* what;
        double clipSeconds;
        bool skipEnabled;
        double holdSeconds;
        float fillBeforeRelease;
        bool stillOpen;
    };
    // The hold needs 1.5 s. Released at 1.4 s, the fill has reached 1.4 / 1.5, about 0.93, and the
    // clip goes on. At 1.55 s the window has closed and the fill is back at 0. A disabled skip
    // gathers no fill even in 2 s. In the last case the 1 s clip ends before the hold is complete,
    // and the fill must be reset then as well.
    const Case cases[] = {
        {"released at 1.4 s", 3.0, true, 1.4, 1.4f / 1.5f, true},
        {"held 1.5 s", 3.0, true, 1.55, 0.0f, false},
        {"skip disabled", 3.0, false, 2.0, 0.0f, true},
        {"held while the clip's timer closes the window", 1.0, true, 1.2, 0.0f, false},
    };
    for (const auto& [what, clipSeconds, skipEnabled, holdSeconds, fillBeforeRelease, stillOpen] : cases) {
        SCOPED_TRACE(what);
        // The window and caller are shared by all cases, so the count starts anew for each.
        caller->finishedCount = 0;
        ASSERT_TRUE(window->Play(Clip(clipSeconds), caller, ""));
        window->SetSkipVisible(skipEnabled);
        EXPECT_EQ(window->skipFill->gameObject().activeSelf(), skipEnabled);
        Frame({InputEvent::KeyDown(Key::K)});
        world.StepSeconds(holdSeconds);
        // Within two frames of the hold.
        EXPECT_NEAR(Fill(), fillBeforeRelease, 0.03f);
        Frame({InputEvent::KeyUp(Key::K)});
        EXPECT_EQ(Fill(), 0.0f);
        EXPECT_EQ(window->isOpen, stillOpen);
        EXPECT_EQ(window->videoPlayer->isPlaying(), stillOpen);
        EXPECT_EQ(caller->finishedCount, stillOpen ? 0 : 1);
        // Cases still open pass the end of their 3 s clip here (1.4 + 2 and 2 + 2) and close by
        // timer. Those already closed must stay at one report, which shows that a skipped clip's
        // timer doesn't fire later.
        world.StepSeconds(2.0);
        EXPECT_FALSE(window->isOpen);
        EXPECT_EQ(caller->finishedCount, 1);
    }
}

TEST_F(VideoWindowTest, TheClipsTimerClosesTheWindow) {
    ASSERT_TRUE(window->Play(Clip(1.0), caller, ""));
    // The limits lie on both sides of the 1 s clip: still open at 0.9 s, closed at 1.1 s.
    world.StepSeconds(0.9);
    EXPECT_TRUE(window->isOpen);
    world.StepSeconds(0.2);
    EXPECT_FALSE(window->isOpen);
    EXPECT_EQ(caller->finishedCount, 1);
}

TEST_F(VideoWindowTest, ClosingGivesSoundAtOnceAndInputAfterASecondOfRealTime) {
    // The recording loader is in place so that an unwanted scene load would show up in its keys.
    auto loads = MakeSceneLoader();
    ASSERT_TRUE(window->Play(Clip(3.0), caller, ""));
    world.StepSeconds(0.5);
    window->Close();
    EXPECT_FALSE(window->isOpen);
    EXPECT_FALSE(window->videoPlayer->isPlaying());
    EXPECT_EQ(window->videoPlayer->time(), 0.0);
    EXPECT_EQ(Volume("MusicCutsceneVolume"), 0.0f);
    EXPECT_EQ(Volume("EffectsCutsceneVolume"), 0.0f);
    EXPECT_TRUE(HudShown());
    EXPECT_FALSE(window->skipAction.action()->enabled());
    // Sound and HUD are back at once, but input is still withheld at this point.
    EXPECT_FALSE(PlayerInputEnabled());
    EXPECT_EQ(caller->finishedCount, 1);
    EXPECT_TRUE(loads->keys.empty());

    // With game time stopped, only a wait on real time can end: 0.9 s is too short, and 1.05 s is
    // enough.
    engine::Time::SetTimeScale(0.0f);
    world.StepSeconds(0.9);
    EXPECT_FALSE(PlayerInputEnabled());
    world.StepSeconds(0.15);
    EXPECT_TRUE(PlayerInputEnabled());
    EXPECT_TRUE(loads->keys.empty());
}

TEST_F(VideoWindowTest, ASecondCloseRunsEveryStepAgain) {
    auto loads = MakeSceneLoader();
    ASSERT_TRUE(window->Play(Clip(3.0), caller, "Level2"));
    window->Close();
    // The load is requested during Close itself, under the key the resolver makes from the scene's
    // name.
    EXPECT_EQ(loads->keys, (std::vector<std::string>{SceneKeyResolver().Resolve("Level2")}));
    world.StepSeconds(1.1);
    ASSERT_TRUE(PlayerInputEnabled());

    // Volume and input are put out of order by hand, because after the first close they already
    // had their final values and a second close would show no effect.
    mixer->SetFloat("MusicCutsceneVolume", -10.0f);
    body->inputReader->DisableActions();
    window->Close();
    EXPECT_EQ(Volume("MusicCutsceneVolume"), 0.0f);
    EXPECT_EQ(caller->finishedCount, 2);
    EXPECT_EQ(loads->keys.size(), 2u);
    world.StepSeconds(1.1);
    EXPECT_TRUE(PlayerInputEnabled());
}

TEST_F(VideoWindowTest, ACutsceneSilencesTheGroupsAndLeavesThePlayersVolumesAsTheyWere) {
    mixer->SetFloat("MusicVolume", -12.0f);
    mixer->SetFloat("EffectsVolume", -6.0f);
    const engine::Ref<engine::AudioMixerGroup> music = mixer->FindMatchingGroups("Music").front();
    // The gain is taken with the player's -12 already applied, so equality after closing proves
    // that the mute was lifted without touching that setting.
    const float playersGain = music->gain();
    ASSERT_TRUE(window->Play(Clip(3.0), caller, ""));
    // The mute works on its own parameter, yet silences the group as a whole, whatever the
    // player's volume is.
    EXPECT_FLOAT_EQ(music->gain(), 0.0f) << "the music is silent during the clip";
    window->Close();

    EXPECT_FLOAT_EQ(music->gain(), playersGain);
    EXPECT_EQ(Volume("MusicVolume"), -12.0f);
    EXPECT_EQ(Volume("EffectsVolume"), -6.0f);
}

TEST_F(VideoWindowTest, WithoutAClipOrAVideoPlayerNothingOpens) {
    for (const bool withPlayer : {true, false}) {
        SCOPED_TRACE(withPlayer ? "no clip" : "no video player");
        world.log().Clear();
        // Kept so that the field can be restored at the end of the pass.
        auto videoPlayer = window->videoPlayer;
        if (!withPlayer)
            window->videoPlayer = nullptr;
        // The first pass has a video player but an empty clip reference, the second a real clip
        // but no player, so each requirement is tested alone.
        EXPECT_FALSE(
            window->Play(withPlayer ? engine::Ref<engine::VideoClip>() : Clip(3.0), caller, "Level2"));
        EXPECT_EQ(Errors(), 1u);
        EXPECT_FALSE(window->isOpen);
        EXPECT_TRUE(HudShown());
        EXPECT_TRUE(PlayerInputEnabled());
        EXPECT_FALSE(window->skipAction.action()->enabled());
        EXPECT_EQ(Volume("MusicCutsceneVolume"), 0.0f);
        // A refused clip must not leave a timer that would tell the caller later.
        world.StepSeconds(1.0);
        EXPECT_EQ(caller->finishedCount, 0);
        window->videoPlayer = videoPlayer;
    }
}

TEST_F(VideoWindowTest, AnEarlierCloseGivesInputBackDuringTheNextClip) {
    ASSERT_TRUE(window->Play(Clip(3.0), caller, ""));
    window->Close();
    // Half of the first close's one-second wait is over when the second clip starts and takes the
    // input again.
    world.StepSeconds(0.5);
    ASSERT_TRUE(window->Play(Clip(3.0), caller, ""));
    EXPECT_FALSE(PlayerInputEnabled());
    // 1.1 s after the first close its wait ends and enables input, though the second clip is just
    // 0.6 s into its 3 s. Starting a clip thus doesn't cancel an earlier close's pending step.
    world.StepSeconds(0.6);
    EXPECT_TRUE(PlayerInputEnabled());
    EXPECT_TRUE(window->isOpen);
}

TEST_F(VideoWindowTest, WithoutAPlayerOnlyTheHudAndInputStepsAreSkipped) {
    PlayerBody::SetInstance({});
    ASSERT_TRUE(window->Play(Clip(3.0), caller, ""));
    // Playing and closing each report the missing player once, while video, mute and the caller's
    // notification work as usual.
    EXPECT_EQ(Errors(), 1u);
    EXPECT_TRUE(window->isOpen);
    EXPECT_TRUE(window->videoPlayer->isPlaying());
    EXPECT_EQ(Volume("EffectsCutsceneVolume"), -80.0f);
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(PlayerInputEnabled());
    window->Close();
    EXPECT_EQ(Errors(), 2u);
    EXPECT_EQ(Volume("EffectsCutsceneVolume"), 0.0f);
    EXPECT_EQ(caller->finishedCount, 1);
}

TEST_F(VideoWindowTest, ACallerDestroyedMeanwhileIsSkipped) {
    ASSERT_TRUE(window->Play(Clip(0.5), caller, ""));
    // The caller is gone when the 0.5 s clip ends, so the window must skip the notification
    // without an error.
    engine::Object::DestroyImmediate(caller);
    world.StepSeconds(1.0);
    EXPECT_FALSE(window->isOpen);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(VideoWindowTest, AClipThatCannotBeDecodedClosesTheWindowAsItsEndDoes) {
    // The file opened when the clip was loaded and was broken before it played.
    test::TempFolder folder;
    const auto file = folder.path() / "Cutscene.webm";
    std::filesystem::copy_file(test::TestVideos::Clip("Colours.webm"), file);
    // Must come before the overwrite: the clip has to open on a valid file so that the failure
    // arises in playback.
    const auto clip = engine::VideoClip::Open("Cutscene", file);
    // The temporary stream is closed at the end of this statement, so the broken content is in the
    // file before Play reads it.
    std::ofstream(file, std::ios::trunc) << "not a video any more";
    auto loads = MakeSceneLoader();
    ASSERT_TRUE(window->Play(clip, caller, "Level2"));
    // A few frames are enough for the failure to close the window; there is no waiting for the
    // clip's length.
    world.Step(3);
    EXPECT_FALSE(window->isOpen);
    EXPECT_EQ(caller->finishedCount, 1);
    EXPECT_EQ(Volume("MusicCutsceneVolume"), 0.0f);
    EXPECT_EQ(loads->keys, (std::vector<std::string>{SceneKeyResolver().Resolve("Level2")}));
    EXPECT_EQ(Errors(), 1u);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, file.string()));
    // A second later the count is still 1, so the failed clip isn't reported again.
    world.StepSeconds(1.0);
    EXPECT_EQ(caller->finishedCount, 1);
}

}  // namespace
}  // namespace brenloch
