/*
 * Drives a message window through whole conversations and checks what it shows, whom it animates
 * and whom it tells at the end. A message is a list of lines: one with a clip moves on when the
 * clip's time is up, one without waits for the advance action. While it runs, the player is placed
 * at a given spot without HUD or input, and the speaker's bubble is active. The end is observed
 * twice, through the window's own event and through the caller passed to the show call. Timing is
 * driven by stepping the world, so the order of steps and key presses matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/loop/Time.h"
#include "platform/ui/canvas/Text.h"
#include "src/ui/windows/MessageWindow.h"
#include "tests/src/ui/windows/WindowsFixture.h"
#include "tests/support/CallbackOwner.h"

namespace brenloch {
namespace {

using engine::InputEvent;
using engine::Key;

class MessageWindowTest : public test::windows::WindowsFixture {
protected:
    MessageWindowTest() {
        window = test::window_scene::MakeWindow<MessageWindow>("Message", [this](MessageWindow& made) {
            made.advanceAction = WindowAction("Advance");
            made.textLabel = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
            made.voiceSource = made.gameObject().AddComponent<engine::AudioSource>();
        });
        // Counts the window's own event apart from the caller's count, so a test can tell which of
        // the two notifications went missing or came twice.
        finishedHandler = window->finished.Add(test::CallbackOwner(), [this] { ++finishedCount; });
        // The spot is away from the origin so that moving the player there is noticeable, and the
        // bubble starts inactive so that its activation is too.
        spot->transform().SetPosition({4.0f, 1.0f, -2.0f});
        speakerBubble->SetActive(false);
    }

    static engine::Ref<engine::AudioClip> Clip(float seconds) {
        // At 1000 samples per second, milliseconds equal samples: 0.5 s becomes 500 samples.
        return engine::AudioClip::Create("Line", static_cast<std::int64_t>(seconds * 1000.0f), 1, 1000);
    }
    static MessageLine Line(std::string text, engine::Ref<engine::AudioClip> clip = {},
                            engine::Ref<engine::GameObject> speaker = {}) {
        return MessageLine{std::move(clip), std::move(speaker), std::move(text)};
    }

    bool Show(std::vector<MessageLine> lines) {
        return window->Show(std::move(lines), bubbleComponent, &spot->transform(), caller);
    }
    const std::string& Shown() const { return window->textLabel->text(); }
    // Press and release take a frame each, so the key is up again and the next call counts as a
    // new press. Each call therefore also moves time on by two frames.
    void PressAdvance() {
        Frame({InputEvent::KeyDown(Key::Enter)});
        Frame({InputEvent::KeyUp(Key::Enter)});
    }

    engine::Ref<MessageWindow> window;
    int finishedCount = 0;
    engine::MulticastEvent<>::HandlerId finishedHandler = 0;
    engine::Ref<engine::GameObject> spot = engine::GameObject::Create("Spot");
    engine::Ref<engine::GameObject> speakerBubble = engine::GameObject::Create("Bubble");
    // Must stay below the bubble: members are initialised in declaration order, and this one is
    // made from it. All three exist before the constructor body uses them.
    engine::Ref<engine::Component> bubbleComponent = speakerBubble->AddComponent<engine::CanvasGroup>();
};

TEST_F(MessageWindowTest, AnEmptyMessageClosesAtOnceAndReportsOnce) {
    EXPECT_TRUE(Show({}));
    EXPECT_FALSE(window->isOpen);
    EXPECT_EQ(finishedCount, 1);
    EXPECT_EQ(caller->finishedCount, 1);
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(PlayerInputEnabled());
    EXPECT_FALSE(speakerBubble->activeSelf());
    EXPECT_FALSE(window->voiceSource->isPlaying());
    // A further second shows that no pending timer reports the same end again.
    world.StepSeconds(1.0);
    EXPECT_EQ(finishedCount, 1);
    EXPECT_EQ(caller->finishedCount, 1);
}

TEST_F(MessageWindowTest, WhileItRunsThePlayerStandsAtTheSpotWithoutHudAndInput) {
    // A quarter turn differs from the default rotation, so the check below proves that the
    // rotation is taken over along with the position.
    engine::Quaternion turned = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    spot->transform().SetRotation(turned);
    ASSERT_TRUE(Show({Line("Hello")}));
    EXPECT_TRUE(window->isOpen);
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(PlayerInputEnabled());
    EXPECT_TRUE(speakerBubble->activeSelf());
    EXPECT_EQ(player->transform().position(), spot->transform().position());
    EXPECT_EQ(player->transform().rotation(), turned);
    EXPECT_EQ(finishedCount, 0);
}

TEST_F(MessageWindowTest, ClipsAdvanceByTheirLengthLinesWithoutOneWaitForTheAction) {
    ASSERT_TRUE(Show({Line("One", Clip(0.5f)), Line("Two"), Line("Three", Clip(0.3f))}));
    EXPECT_EQ(Shown(), "One");
    EXPECT_EQ(window->voiceSource->clip(), window->lines[0].clip);
    EXPECT_TRUE(window->voiceSource->isPlaying());
    // The first clip lasts 0.5 s: at 0.45 s its line still stands, and at 0.55 s the next one has
    // replaced it.
    world.StepSeconds(0.45);
    EXPECT_EQ(Shown(), "One");
    world.StepSeconds(0.1);
    EXPECT_EQ(Shown(), "Two");
    // The second line has no clip, so three seconds change nothing and only the key press moves
    // on.
    world.StepSeconds(3.0);
    EXPECT_EQ(Shown(), "Two");
    PressAdvance();
    EXPECT_EQ(Shown(), "Three");
    EXPECT_EQ(finishedCount, 0);
    // Past the 0.3 s of the last clip, its end also ends the message, without a key press.
    world.StepSeconds(0.35);
    EXPECT_FALSE(window->isOpen);
    EXPECT_EQ(finishedCount, 1);
    EXPECT_EQ(caller->finishedCount, 1);
    EXPECT_TRUE(PlayerInputEnabled());
    EXPECT_TRUE(HudShown());
    EXPECT_FALSE(speakerBubble->activeSelf());
}

TEST_F(MessageWindowTest, TheAdvanceActionWaitsForAFifthOfASecondOfRealTime) {
    // The pass with time scale 0 proves that the wait runs on real time; on scaled time it would
    // never elapse.
    for (const float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        engine::Time::SetTimeScale(timeScale);
        ASSERT_TRUE(Show({Line("One", Clip(5.0f)), Line("Two"), Line("Three")}));
        world.StepSeconds(0.1);
        // About 0.1 s after opening is too early, so this press is dropped, not kept for later.
        PressAdvance();
        EXPECT_EQ(Shown(), "One");
        world.StepSeconds(0.1);
        // The second 0.1 s together with the frames of the first press brings the total past 0.2
        // s, so this press counts and skips a clip with seconds left to run.
        PressAdvance();
        EXPECT_EQ(Shown(), "Two");
        // The skipped clip's timer was cancelled with it.
        world.StepSeconds(5.0);
        EXPECT_EQ(Shown(), "Two");
        // Two presses in direct succession both count: the first brings the third line, the second
        // closes. The wait thus belongs to the opening of the message, not to each line.
        PressAdvance();
        PressAdvance();
        EXPECT_FALSE(window->isOpen);
    }
    // One finish for each of the two passes; the early press and the skipped clip added none.
    EXPECT_EQ(finishedCount, 2);
}

TEST_F(MessageWindowTest, SpeakersTalkThroughThePlayersRelayOrTheirOwnAnimator) {
    auto villager = engine::GameObject::Create("Villager");
    auto villagerAnimator = test::windows::AddTalkingAnimator(*villager);
    auto signpost = engine::GameObject::Create("Signpost");
    // None of these lines has a clip, so each stays until the action and the animators can be read
    // in between. The signpost has no animator, and the last line has no speaker at all.
    ASSERT_TRUE(Show({Line("Player speaks", {}, player), Line("Villager speaks", {}, villager),
                      Line("Nobody animates", {}, signpost), Line("Silence")}));
    Frame();
    EXPECT_TRUE(test::windows::IsTalking(*playerAnimator));
    EXPECT_FALSE(test::windows::IsTalking(*villagerAnimator));
    world.StepSeconds(0.2);
    PressAdvance();
    EXPECT_FALSE(test::windows::IsTalking(*playerAnimator));
    EXPECT_TRUE(test::windows::IsTalking(*villagerAnimator));
    PressAdvance();
    EXPECT_FALSE(test::windows::IsTalking(*villagerAnimator));
    EXPECT_EQ(Shown(), "Nobody animates");
    PressAdvance();
    EXPECT_EQ(Shown(), "Silence");
    // A speaker without an animator is accepted silently and isn't reported as an error.
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(MessageWindowTest, WithoutAnAnchorOrAPlayerNothingOpensAndTheCallerMayTryAgain) {
    struct Case {
        const char* what;
        bool withAnchor;
        bool withPlayer;
    };
    for (const auto& [what, withAnchor, withPlayer] :
         {Case{"no anchor", false, true}, Case{"no player", true, false}}) {
        SCOPED_TRACE(what);
        // The log and the caller's count carry over between passes, and the checks below expect
        // the numbers of this pass alone.
        world.log().Clear();
        caller->finishedCount = 0;
        PlayerBody::SetInstance(withPlayer ? body : engine::Ref<PlayerBody>());
        const engine::Vector3 before = player->transform().position();
        EXPECT_FALSE(window->Show({Line("Hello")}, bubbleComponent,
                                  withAnchor ? engine::Ref<engine::Transform>(&spot->transform()) : nullptr,
                                  caller));
        EXPECT_EQ(Errors(), 1u);
        EXPECT_FALSE(window->isOpen);
        EXPECT_TRUE(HudShown());
        EXPECT_TRUE(PlayerInputEnabled());
        // A refused message must not leave the action listening, or key presses would reach a
        // window that isn't open.
        EXPECT_FALSE(window->advanceAction.action()->enabled());
        EXPECT_FALSE(speakerBubble->activeSelf());
        EXPECT_EQ(player->transform().position(), before);
        EXPECT_EQ(caller->finishedCount, 0);

        // With both requirements met again the same window has to open, so the refusal must leave
        // no state behind that blocks a retry.
        PlayerBody::SetInstance(body);
        EXPECT_TRUE(Show({Line("Hello")}));
        EXPECT_TRUE(window->isOpen);
        window->Close();
    }
}

TEST_F(MessageWindowTest, ACallerDestroyedMeanwhileIsSkipped) {
    ASSERT_TRUE(Show({Line("One", Clip(0.3f))}));
    // The caller goes away while the 0.3 s clip is running, so the window finds it destroyed when
    // it reports the end. Its own event must still be raised, without an error.
    engine::Object::DestroyImmediate(caller);
    world.StepSeconds(0.5);
    EXPECT_FALSE(window->isOpen);
    EXPECT_EQ(finishedCount, 1);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(MessageWindowTest, AFinishedListenerMayRemoveItselfWhileRaised) {
    int once = 0;
    engine::MulticastEvent<>::HandlerId self = 0;
    // The handler captures its id by reference because the id is known only once Add has returned.
    self = window->finished.Add(test::CallbackOwner(), [&] {
        ++once;
        window->finished.Remove(self);
    });
    ASSERT_TRUE(Show({}));
    // Empty messages finish inside Show, so each call raises the event once. The first runs both
    // handlers and removes this one; the second reaches the fixture's alone, giving counts of 1
    // and 2.
    ASSERT_TRUE(Show({}));
    EXPECT_EQ(once, 1);
    EXPECT_EQ(finishedCount, 2);
}

}  // namespace
}  // namespace brenloch
