/*
 * Drives the shared tween manager by hand, without a frame loop, and checks values, handle state
 * and callback order at exact times. The fixture's step helper passes a scaled and an unscaled
 * delta to the manager, and most tests tween the fixture's own float through a getter and a
 * setter. Tweens register with the manager when created, so a test needs no start call before
 * stepping. The sequence tests reuse the same fixture to check how child tweens are placed on a
 * common timeline, rewound and ended.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/math/AnimationCurve.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "tests/support/CallbackOwner.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    // The manager is shared by all tests, and tweens hold lambdas that refer to the fixture or to
    // a test's locals. Killing them before and after each test keeps one from writing to a value
    // that is gone.
    void SetUp() override { TweenManager::Main().KillAll(); }
    void TearDown() override { TweenManager::Main().KillAll(); }

    // Steps frames of `delta` seconds; time scale 0 gives a scaled delta of 0.
    static void Step(float delta, int frames = 1, float timeScale = 1.0f) {
        for (int i = 0; i < frames; ++i) {
            // The first argument is scaled time and the second is real time, so a time scale of 0
            // stops scaled tweens while unscaled ones still get the full delta.
            TweenManager::Main().Update(delta * timeScale, delta);
        }
    }

    // No start value is passed: the tween reads it through the getter. The lambdas capture the
    // fixture, which must outlive the tween.
    Tween TweenValue(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](const float& v) { value = v; }, end, duration);
    }

    float value = 0.0f;
    std::vector<std::string> calls;
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndEndsAtTheEndValue) {
    Tween tween = TweenValue(10.0f, 1.0f);
    Step(0.5f);
    // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75, hence 7.5 of 10.
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    EXPECT_TRUE(tween.IsActive());
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, AnInfiniteDurationStandsStillWithoutNaNUntilCompleted) {
    const float endless = std::numeric_limits<float>::infinity();
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InOutElastic}) {
        value = 2.0f;
        Tween tween = TweenValue(10.0f, endless).SetEase(ease).SetLoops(3, LoopType::Yoyo);
        // Elapsed time divided by infinity is 0, so after 2 s the value is still the start value
        // of 2.
        Step(0.5f, 4);
        EXPECT_FLOAT_EQ(value, 2.0f) << static_cast<int>(ease);
        EXPECT_TRUE(tween.IsActive());
        // Completing jumps to the end, where dividing infinity by infinity would give NaN.
        tween.Complete();
        EXPECT_FALSE(std::isnan(value));
        EXPECT_TRUE(tween.IsComplete());
    }
}

TEST_F(TweenTest, DelayWaitsAndStartValueIsReadWhenTheDelayEnds) {
    TweenValue(10.0f, 1.0f).SetDelay(1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    value = 4.0f;  // changed during the delay: the tween starts from here
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    Step(0.5f);
    // Halfway from the late start value: 4 + (10 - 4) * 0.5 = 7. Had the start been read at
    // creation, this would be 5.
    EXPECT_NEAR(value, 7.0f, 1e-4f);
}

TEST_F(TweenTest, RelativeEndIsAddedToTheStart) {
    value = 3.0f;
    // With a start of 3 the end becomes 3 + 2 = 5; an absolute end would leave 2.
    TweenValue(2.0f, 1.0f).SetRelative().SetEase(Ease::Linear);
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZeroUnscaledOnesRun) {
    float unscaled = 0.0f;
    TweenValue(1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](const float& v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    bool called = false;
    // Without a third argument the delay counts unscaled time, so the call is due after two frames
    // of 0.25 s although the time scale is 0.
    Tweens::DelayedCall(0.5f, {brenloch::test::CallbackOwner(), [&] { called = true; }});
    Step(0.25f, 2, 0.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    EXPECT_TRUE(called);
}

TEST_F(TweenTest, DelayedCallOnScaledTimeWaitsForGameTime) {
    bool called = false;
    // Passing false puts the delay on scaled time: three real seconds at time scale 0 do not count
    // towards it.
    Tweens::DelayedCall(0.5f, {brenloch::test::CallbackOwner(), [&] { called = true; }}, false);
    Step(1.0f, 3, 0.0f);
    EXPECT_FALSE(called);
    Step(0.5f);
    EXPECT_TRUE(called);
}

TEST_F(TweenTest, DelayedCallOfZeroRunsInTheNextUpdateInCreationOrder) {
    Tweens::DelayedCall(0.0f, {brenloch::test::CallbackOwner(), [&] { calls.push_back("first"); }});
    Tweens::DelayedCall(0.0f, {brenloch::test::CallbackOwner(), [&] { calls.push_back("second"); }});
    EXPECT_TRUE(calls.empty());
    // A frame of zero length is enough to make both calls due; they do not run inside DelayedCall
    // itself.
    Step(0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenTest, CallbacksRunInOrder) {
    TweenValue(1.0f, 1.0f)
        .SetDelay(0.5f)
        .OnStart({brenloch::test::CallbackOwner(), [&] { calls.push_back("start"); }})
        .OnUpdate({brenloch::test::CallbackOwner(), [&] { calls.push_back("update"); }})
        .OnComplete({brenloch::test::CallbackOwner(), [&] { calls.push_back("complete"); }})
        .OnKill({brenloch::test::CallbackOwner(), [&] { calls.push_back("kill"); }});
    // Still within the 0.5 s delay, so not even the start callback may run.
    Step(0.25f);
    EXPECT_TRUE(calls.empty());
    Step(0.5f);
    // The previous step reached 0.25 s into the tween and gave start and the first update. This
    // one passes the end and gives the last update, then complete, then kill.
    Step(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "complete", "kill"}));
}

TEST_F(TweenTest, KillStopsWithoutCompletingUnlessAsked) {
    bool completed = false;
    Tween tween =
        TweenValue(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete({brenloch::test::CallbackOwner(), [&] {
                                                                      completed = true;
                                                                  }});
    Step(0.5f);
    tween.Kill();
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());

    Tween other =
        TweenValue(20.0f, 1.0f).OnComplete({brenloch::test::CallbackOwner(), [&] { completed = true; }});
    // No step comes before this, so the value jumps straight from 5 to the end of 20 and the
    // completion callback runs within the call.
    other.Kill(true);
    EXPECT_FLOAT_EQ(value, 20.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, CompletePauseAndPlay) {
    Tween tween = TweenValue(10.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    tween.Pause();
    // A running tween would finish in this second; a paused one keeps its progress and still
    // counts as active.
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    // Time goes on from the 0.5 s reached before the pause: 0.75 s gives 7.5.
    Step(0.25f);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillByTargetAndByIdReachOnlyTheirTweens) {
    int a = 0;
    int b = 0;
    float other = 0.0f;
    // The targets are plain ints whose addresses serve as keys; the tweens do not write to them.
    TweenValue(1.0f, 1.0f).SetTarget(&a);
    TweenValue(2.0f, 1.0f).SetTarget(&a);
    Tween kept = Tweens::To([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 1.0f)
                     .SetTarget(&b)
                     .SetId("kept");
    EXPECT_TRUE(TweenManager::Main().IsTweening(&a));
    EXPECT_EQ(TweenManager::Main().Kill(&a), 2);
    EXPECT_FALSE(TweenManager::Main().IsTweening(&a));
    Step(0.5f);
    // Both killed tweens would have written this value, so it stays at 0.
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_GT(other, 0.0f);
    EXPECT_EQ(TweenManager::Main().KillById("other"), 0);
    EXPECT_EQ(TweenManager::Main().KillById("kept"), 1);
    EXPECT_FALSE(kept.IsActive());
}

TEST_F(TweenTest, LinkedTweenEndsSilentlyWhenItsObjectGoes) {
    bool alive = true;
    bool completed = false;
    Tween tween = TweenValue(10.0f, 1.0f)
                      .SetLink([&] { return alive; })
                      .OnComplete({brenloch::test::CallbackOwner(), [&] { completed = true; }});
    Step(0.25f);
    float reached = value;
    alive = false;
    // Long enough to pass the end. The unchanged value shows that the link is checked before the
    // tween writes again.
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, reached);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());
}

// One row of the loop table: a tween from 0 to 10 with one second per loop is run for a time, and
// its value is compared.
struct LoopCase {
    LoopType type;
    // A negative count loops without end.
    int loops;
    // Total seconds run. As a loop lasts one second, this is also the number of loops passed.
    float time;
    float expected;
};

TEST_F(TweenTest, LoopTypes) {
    // Yoyo at 1.25 is a quarter of the way back from 10, so 7.5, and an even count ends at the
    // start value. Incremental at 1.5 begins its second loop at 10 and adds half of another 10, so
    // 15. The endless restart at 7.5 is halfway through its eighth loop, so 5.
    const std::vector<LoopCase> cases = {
        {LoopType::Restart, 3, 1.25f, 2.5f},     {LoopType::Restart, 3, 3.0f, 10.0f},
        {LoopType::Yoyo, 3, 1.25f, 7.5f},        {LoopType::Yoyo, 2, 2.0f, 0.0f},
        {LoopType::Yoyo, 3, 3.0f, 10.0f},        {LoopType::Incremental, 3, 1.5f, 15.0f},
        {LoopType::Incremental, 3, 3.0f, 30.0f}, {LoopType::Restart, -1, 7.5f, 5.0f},
    };
    for (const LoopCase& loop : cases) {
        // Some rows stop before their last loop, and that tween would go on writing the shared
        // value during the next row.
        TweenManager::Main().KillAll();
        value = 0.0f;
        Tween tween = TweenValue(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(loop.loops, loop.type);
        // Four steps of 7.5 / 4 = 1.875 s each are longer than a loop, so this also checks that
        // one update can cross loop boundaries.
        Step(loop.time / 4.0f, 4);
        EXPECT_NEAR(value, loop.expected, 1e-3f)
            << "loop type " << static_cast<int>(loop.type) << " x" << loop.loops << " at " << loop.time;
        EXPECT_EQ(tween.IsActive(), loop.loops < 0 || loop.time < static_cast<float>(loop.loops))
            << "loop type " << static_cast<int>(loop.type);
    }
}

TEST_F(TweenTest, CustomCurveEase) {
    // The curve maps progress 0 to 1 onto 0 to 0.5. At 1 s of 2 s the progress is 0.5, the curve
    // gives 0.25 and the value is 2.5.
    TweenValue(10.0f, 2.0f).SetEase(AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f));
    Step(1.0f);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
}

TEST_F(TweenTest, FloatAndAlphaTweens) {
    std::vector<float> seen;
    Tweens::Float(1.5f, 0.0f, 2.0f, {brenloch::test::CallbackOwner(), [&](float v) { seen.push_back(v); }})
        .SetEase(Ease::Linear);
    Color color(0.2f, 0.4f, 0.6f, 1.0f);
    Tweens::ToAlpha([&] { return color; }, [&](const Color& c) { color = c; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);
    Step(0.5f, 2);
    // The setter runs once per step. After 1 s of 2 s the value has gone halfway from 1.5 to 0,
    // which is 0.75.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[1], 0.75f, 1e-4f);
    EXPECT_NEAR(color.a, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(color.r, 0.2f);
}

TEST_F(TweenTest, ZeroAndUndefinedDurationsCompleteAtOnce) {
    TweenValue(4.0f, 0.0f);
    Step(0.0f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    // Zero divided by zero is NaN, and comparisons such as elapsed >= NaN are false, so a plain
    // end check would never finish this tween.
    Tween nan = TweenValue(8.0f, 0.0f / 0.0f);
    Step(0.01f);
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_FALSE(nan.IsActive());
}

TEST_F(TweenTest, EndlessLoopsOfNoDurationStandAtTheEndValue) {
    // An endless tween of no duration has no last loop to complete. It must rest at the end value,
    // even with yoyo, and stay active until killed.
    for (float duration : {0.0f, 0.0f / 0.0f}) {
        value = 0.0f;
        Tween tween = TweenValue(6.0f, duration).SetLoops(-1, LoopType::Yoyo);
        Step(0.25f, 3);
        EXPECT_FLOAT_EQ(value, 6.0f) << duration;
        EXPECT_TRUE(tween.IsActive()) << duration;
        tween.Kill();
    }
}

TEST_F(TweenTest, CallbackExceptionIsLoggedAndTheUpdateGoesOn) {
    bool secondCalled = false;
    // The exception must not escape from the update, or the second call, due in the same frame,
    // would be lost.
    Tweens::DelayedCall(0.0f, [] { throw std::runtime_error("boom"); });
    Tweens::DelayedCall(0.0f, {brenloch::test::CallbackOwner(), [&] { secondCalled = true; }});
    Step(0.0f);
    EXPECT_TRUE(secondCalled);
}

TEST_F(TweenTest, ACallbackThatClearsTheManagerEndsTheUpdateAndTheRest) {
    Tweens::DelayedCall(0.0f, {brenloch::test::CallbackOwner(), [&] {
                                   // The callback goes on using its captures after clearing the
                                   // manager that holds its tween, so it must stay alive until it
                                   // returns. The second call must not run in this update or the
                                   // next.
                                   TweenManager::Main().Clear();
                                   calls.push_back("cleared");
                               }});
    Tweens::DelayedCall(0.0f, {brenloch::test::CallbackOwner(), [&] { calls.push_back("later"); }});
    Step(0.0f);
    Step(0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"cleared"}));
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 0);
}

TEST_F(TweenTest, EmptyHandleDoesNothing) {
    Tween none;
    // A default-constructed handle still accepts chained setters and ignores them.
    none.SetDelay(1.0f).OnComplete([] {});
    none.Kill();
    EXPECT_FALSE(none.IsActive());
}

class SequenceTest : public TweenTest {};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacks) {
    float other = 0.0f;
    Sequence sequence = Sequence::Create();
    sequence.AppendCallback({brenloch::test::CallbackOwner(), [&] { calls.push_back("begin"); }})
        .Append(TweenValue(10.0f, 1.0f).SetEase(Ease::Linear))
        .Join(Tweens::To([&] { return other; }, [&](const float& v) { other = v; }, 4.0f, 2.0f)
                  .SetEase(Ease::Linear))
        .AppendInterval(1.0f)
        .AppendCallback({brenloch::test::CallbackOwner(), [&] { calls.push_back("end"); }})
        .InsertCallback(0.5f, {brenloch::test::CallbackOwner(), [&] { calls.push_back("half"); }})
        .PrependInterval(1.0f)
        .OnComplete({brenloch::test::CallbackOwner(), [&] { calls.push_back("complete"); }});
    // The appended tween spans 0 to 1 s, the joined one 0 to 2 s, and the interval ends at 3 s.
    // The prepended second then moves everything later, so "begin" falls at 1 s, "half" at 1.5 s
    // and "end" at 4 s.
    EXPECT_FLOAT_EQ(sequence.Duration(), 4.0f);
    Step(0.5f);
    EXPECT_TRUE(calls.empty());
    Step(1.0f);  // 1.5 s: 0.5 s into both tweens
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    EXPECT_NEAR(other, 1.0f, 1e-4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "half"}));
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // At 2.5 s the joined tween is 1.5 s into its 2 s: 4 * 0.75 = 3. The first tween ended at 2 s
    // and holds 10.
    EXPECT_NEAR(other, 3.0f, 1e-4f);
    Step(1.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "half", "end", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ChildrenMoveOnlyWithTheSequence) {
    Tween child = TweenValue(10.0f, 1.0f).SetEase(Ease::Linear);
    Sequence sequence = Sequence::Create();
    sequence.Append(child).SetUpdate(true);
    Step(0.5f, 1, 0.0f);  // the child alone would stand still on scaled time
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    // The child was created as a tween of its own; once appended it is no longer counted
    // separately.
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 1);
}

TEST_F(SequenceTest, RestartLoopRewindsLaterChildrenFirst) {
    Sequence sequence = Sequence::Create();
    sequence.Append(TweenValue(10.0f, 1.0f).SetEase(Ease::Linear))
        .Append(TweenValue(20.0f, 1.0f).SetEase(Ease::Linear))
        .SetLoops(2);
    Step(0.95f, 2);
    // At 1.9 s the second child, which started from the 10 left by the first, is at 10 + 0.9 * 10
    // = 19.
    EXPECT_NEAR(value, 19.0f, 1e-3f);
    Step(0.6f);
    // At 2.5 s the second round is halfway through its first child, from 0 to 10. Undoing the
    // later child first takes the value from 20 to 10 and then to 0; the other order would leave
    // it at 10.
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    Step(1.5f);
    EXPECT_FLOAT_EQ(value, 20.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, CannotChangeOnceStartedOrTakeARunningTween) {
    Tween running = TweenValue(1.0f, 1.0f);
    Step(0.1f);
    Sequence sequence = Sequence::Create();
    // The tween has already been updated once, so the sequence refuses it and its duration stays
    // 0.
    sequence.Append(running);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.0f);
    sequence.AppendInterval(1.0f);
    Step(0.1f);
    // The sequence has started, so this second interval is ignored and the duration stays at 1 s
    // instead of 2 s.
    sequence.AppendInterval(1.0f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
}

TEST_F(SequenceTest, NestedTweenWhoseTargetGoesEndsSilently) {
    bool alive = true;
    bool childCompleted = false;
    Sequence sequence = Sequence::Create();
    sequence.Append(TweenValue(10.0f, 1.0f)
                        .SetEase(Ease::Linear)
                        .SetLink([&] { return alive; })
                        .OnComplete({brenloch::test::CallbackOwner(), [&] { childCompleted = true; }}));
    sequence.AppendInterval(1.0f);
    Step(0.5f);
    alive = false;
    // The child's link fails at 0.5 s, so the value stays at 5. The sequence itself runs on past
    // its 2 s and completes.
    Step(2.0f);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    EXPECT_FALSE(childCompleted);
    EXPECT_TRUE(sequence.IsComplete());
}

}  // namespace
