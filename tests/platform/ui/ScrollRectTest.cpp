/*
 * Checks the link between a scroll view's normalized position and the place of its content, in
 * both directions. The fixture builds a view with content of a chosen height and records the
 * vertical positions that the view reports to its listener. Tests set or read the position, move
 * the content directly, and try content that is too short or missing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/controls/ScrollRect.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/EngineWorld.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// A 100 x 100 viewport (centred pivot) showing a content 100 wide, hung from the viewport's top edge.
class ScrollRectTest : public ::testing::Test {
protected:
    // Call this once at the start of a test; the handles below are null until then. The object
    // carrying the ScrollRect also serves as the viewport. With anchors and pivot at the top edge,
    // the content's anchored y is exactly the height hidden above the viewport. The listener is
    // added last, so the set-up itself is not recorded.
    void MakeScrollView(float contentHeight) {
        auto view = engine::GameObject::Create("Scroll View");
        viewport = RectTransform::Require(*view);
        viewport->SetSizeDelta({100, 100});
        scroll = view->AddComponent<engine::ScrollRect>();
        auto inner = engine::GameObject::Create("Content");
        content = RectTransform::Require(*inner);
        content->SetParent(viewport.get(), false);
        content->SetAnchorMin({0.5f, 1.0f});
        content->SetAnchorMax({0.5f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({100, contentHeight});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->onValueChanged().AddListener(brenloch::test::CallbackOwner(),
                                             [this](Vector2 position) { told.push_back(position.y); });
    }

    brenloch::test::EngineWorld world;
    engine::Ref<RectTransform> viewport;
    engine::Ref<RectTransform> content;
    engine::Ref<engine::ScrollRect> scroll;
    std::vector<float> told;
};

TEST_F(ScrollRectTest, TheVerticalPositionMovesTheContentFromTopOneToBottomZero) {
    MakeScrollView(300);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f)
        << "the content's top is at the viewport's top";

    struct Case {
        float position;
        float contentY;
    };
    // 200 of the 300 are hidden; position p leaves (1 - p) * 200 hidden above the viewport.
    const Case cases[] = {{0.0f, 200.0f}, {0.25f, 150.0f}, {1.0f, 0.0f}, {0.5f, 100.0f}};
    // The view starts at 1 and each position differs from the one before it, so every pass is a
    // real change.
    for (const Case& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.position);
        EXPECT_NEAR(content->anchoredPosition().y, c.contentY, 1e-3f) << c.position;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.position, 1e-5f) << c.position;
    }
    // With 50 of the 200 hidden above, the position is 1 - 50 / 200 = 0.75.
    content->SetAnchoredPosition({0, 50});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-5f)
        << "moving the content moves the position";
    // One report for each of the four positions set; moving the content directly added none.
    EXPECT_EQ(told.size(), 4u);
}

TEST_F(ScrollRectTest, ContentThatFitsDoesNotMoveAndStopMovementEndsTheVelocity) {
    // The content is 40 shorter than the viewport, so there is no hidden height to scroll through;
    // the request for the bottom is dropped and the listener is not called.
    MakeScrollView(60);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    EXPECT_TRUE(told.empty());

    scroll->SetVelocity({0, 300});
    scroll->StopMovement();
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0.0f);
}

// Builds its own view because the fixture's helper would attach content. The set value is not
// remembered either: after asking for 0.5 the position still reads 0.
TEST_F(ScrollRectTest, WithoutContentThePositionIsZeroAndSettingItDoesNothing) {
    auto view = engine::GameObject::Create("Empty Scroll View");
    RectTransform::Require(*view);
    auto empty = view->AddComponent<engine::ScrollRect>();
    empty->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(empty->verticalNormalizedPosition(), 0.0f);
}

}  // namespace
