/*
 * Checks that a nested panel is given a canvas and raycaster of its own, and that this canvas is
 * switched on and off by the panel's CanvasGroup. The fixture builds a root canvas with a panel
 * below it; the tests then change the group, step a frame and read the canvas.
 */
#include <gtest/gtest.h>

#include "platform/core/async/CancellationTokenSource.h"
#include "platform/core/object/GameObject.h"
#include "platform/ui/canvas/GraphicRaycaster.h"
#include "platform/ui/canvas/RectTransform.h"
#include "src/foundation/windows/CanvasAutoDisable.h"
#include "tests/support/EngineWorld.h"

namespace {

using brenloch::CanvasAutoDisable;

class CanvasAutoDisableTest : public ::testing::Test {
protected:
    CanvasAutoDisableTest() {
        auto rootObject = engine::GameObject::Create("Root");
        rootObject->AddComponent<engine::RectTransform>();
        root = rootObject->AddComponent<engine::Canvas>();
        // These settings, and those of the raycaster below, are the values the first test expects
        // to find again on the panel.
        root->SetAdditionalShaderChannels(engine::AdditionalCanvasShaderChannels::TexCoord1);
        rootRaycaster = rootObject->AddComponent<engine::GraphicRaycaster>();
        rootRaycaster->SetIgnoreReversedGraphics(false);
        rootRaycaster->SetBlockingMask(5);

        auto panel = engine::GameObject::Create("Panel");
        panel->AddComponent<engine::RectTransform>();
        panel->transform().SetParent(&rootObject->transform());
        group = panel->AddComponent<engine::CanvasGroup>();
        // Added last, once the panel has its parent and its group: the first test expects the
        // canvas to be there without a single frame being stepped.
        culler = panel->AddComponent<CanvasAutoDisable>();
    }

    brenloch::test::EngineWorld world;
    engine::Ref<engine::Canvas> root;
    engine::Ref<engine::GraphicRaycaster> rootRaycaster;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<CanvasAutoDisable> culler;
};

TEST_F(CanvasAutoDisableTest, NestedObjectGetsItsOwnCanvasAndRaycasterLikeTheRoot) {
    ASSERT_NE(culler->canvas, nullptr);
    EXPECT_EQ(culler->canvas->additionalShaderChannels(), engine::AdditionalCanvasShaderChannels::TexCoord1);
    auto raycaster = culler->GetComponent<engine::GraphicRaycaster>();
    ASSERT_NE(raycaster, nullptr);
    EXPECT_FALSE(raycaster->ignoreReversedGraphics());
    EXPECT_EQ(raycaster->blockingMask(), 5);
    EXPECT_EQ(culler->group, group);
}

TEST_F(CanvasAutoDisableTest, CanvasIsOnWhileVisibleOrBlockingRays) {
    // A transparent group that blocks rays keeps its canvas, as it still has to catch input. An
    // alpha of 0.0005 counts as invisible, so the limit is a small value above zero and not zero
    // itself.
    const struct {
        float alpha;
        bool blocks;
        bool enabled;
    } cases[] = {{0.0f, false, false}, {0.0f, true, true}, {0.5f, false, true}, {0.0005f, false, false}};
    for (const auto& c : cases) {
        group->SetAlpha(c.alpha);
        group->SetBlocksRaycasts(c.blocks);
        world.Step();
        EXPECT_EQ(culler->canvas->enabled(), c.enabled) << c.alpha << " " << c.blocks;
    }
}

// With no canvas above it there are no settings to take over, so the field stays null, and a frame
// must run without one.
TEST(CanvasAutoDisableAlone, RootObjectGetsNoCanvas) {
    brenloch::test::EngineWorld world;
    auto object = engine::GameObject::Create("Alone");
    object->AddComponent<engine::CanvasGroup>();
    auto culler = object->AddComponent<CanvasAutoDisable>();
    world.Step();
    EXPECT_EQ(culler->canvas, nullptr);
}

}  // namespace
