/*
 * Drives a LoadingOverlay frame by frame in a small engine world and checks how Fade, Show and
 * Hide change its canvas group. A fade returns a task that moves on as the world steps, so the
 * tests step by seconds or until the task ends, then read alpha, raycast blocking and
 * interactability. Show and Hide are checked both right after the call and at the end of their
 * task, because they act in two stages.
 */
#include <gtest/gtest.h>

#include "platform/core/loop/Time.h"
#include "src/foundation/loading/screen/LoadingOverlay.h"
#include "tests/src/foundation/windows/WindowScene.h"

namespace {

using brenloch::LoadingOverlay;

class LoadingOverlayTest : public ::testing::Test {
protected:
    // Alpha starts at 0, so a fade to 1 has the full distance to cover and a partial value shows
    // that it is under way.
    LoadingOverlayTest() {
        overlay = brenloch::test::window_scene::MakeWindow<LoadingOverlay>("Overlay");
        overlay->canvasGroup->SetAlpha(0.0f);
    }

    bool StepUntilDone(const engine::Task<>& task, int maxFrames = 200) {
        // The frame limit turns a task that does not end into a failed assertion instead of an
        // endless loop.
        for (int frame = 0; frame < maxFrames && !task.IsCompleted(); ++frame)
            world.Step();
        return task.IsCompleted();
    }

    brenloch::test::EngineWorld world;
    engine::Ref<LoadingOverlay> overlay;
};

TEST_F(LoadingOverlayTest, AwakeTakesTheCanvasGroupOfItsObject) {
    EXPECT_EQ(overlay->canvasGroup, overlay->GetComponent<engine::CanvasGroup>());
}

TEST_F(LoadingOverlayTest, FadeCompletesInRealTimeWhileTheTimeScaleIsZero) {
    engine::Time::SetTimeScale(0.0f);
    auto fade = overlay->Fade(1.0f, 0.5f, {});

    // Half of the 0.5 s has passed, so alpha should be near 0.5; the bounds leave room for frame
    // steps. A fade on scaled time would still be at 0 here.
    world.StepSeconds(0.25);
    EXPECT_FALSE(fade.IsCompleted());
    EXPECT_GT(overlay->canvasGroup->alpha(), 0.3f);
    EXPECT_LT(overlay->canvasGroup->alpha(), 0.7f);

    // 0.25 + 0.3 = 0.55 s, just past the duration.
    world.StepSeconds(0.3);
    EXPECT_TRUE(fade.IsCompleted());
    EXPECT_FLOAT_EQ(overlay->canvasGroup->alpha(), 1.0f);
}

TEST_F(LoadingOverlayTest, FadeWithoutDurationSetsTheTargetAtOnce) {
    // No frame is stepped, so the target must be set inside the call itself.
    overlay->Fade(1.0f, 0.0f, {});
    EXPECT_FLOAT_EQ(overlay->canvasGroup->alpha(), 1.0f);
}

TEST_F(LoadingOverlayTest, ShowBlocksAndHideDeactivatesOrDestroys) {
    overlay->gameObject().SetActive(false);
    overlay->canvasGroup->SetBlocksRaycasts(false);
    // The object is active and blocks input before the first frame of the fade; alpha follows
    // later.
    auto show = overlay->Show({});
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_TRUE(overlay->canvasGroup->blocksRaycasts());
    EXPECT_TRUE(overlay->canvasGroup->interactable());
    ASSERT_TRUE(StepUntilDone(show));
    EXPECT_FLOAT_EQ(overlay->canvasGroup->alpha(), 1.0f);

    overlay->destroyOnHide = false;
    auto hide = overlay->Hide({});
    // Input goes off at once, while raycast blocking and the active state are checked only after
    // the fade out.
    EXPECT_FALSE(overlay->canvasGroup->interactable());
    ASSERT_TRUE(StepUntilDone(hide));
    EXPECT_FLOAT_EQ(overlay->canvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(overlay->canvasGroup->blocksRaycasts());
    EXPECT_FALSE(overlay->gameObject().activeSelf());

    overlay->destroyOnHide = true;
    ASSERT_TRUE(StepUntilDone(overlay->Show({})));
    ASSERT_TRUE(StepUntilDone(overlay->Hide({})));
    // One more frame lets the destruction take effect; after it the reference compares equal to
    // null.
    world.Step();
    EXPECT_EQ(overlay, nullptr);
}

TEST_F(LoadingOverlayTest, ACancelledFadeStops) {
    engine::CancellationTokenSource cancellation;
    auto fade = overlay->Fade(1.0f, 1.0f, cancellation.Token());
    world.Step(2);
    cancellation.Cancel();
    ASSERT_TRUE(StepUntilDone(fade));
    // A cancelled task also counts as completed, so the cancelled state is checked separately.
    EXPECT_TRUE(fade.IsCanceled());
    EXPECT_LT(overlay->canvasGroup->alpha(), 1.0f);
}

}  // namespace
