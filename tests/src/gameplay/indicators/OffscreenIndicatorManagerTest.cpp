/*
 * Checks how the manager turns targets into screen widgets: markers for guide points on screen,
 * arrows on an edge rectangle for those off it. A typical test adds targets to IndicatorScene,
 * pins their guide points, steps one frame and reads the widget each target then holds. Widgets
 * come from two pools, one per kind, and a widget counts as free while it is hidden. The last
 * tests use the pools and a widget directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/canvas/Image.h"
#include "src/gameplay/indicators/IndicatorWidget.h"
#include "src/gameplay/indicators/IndicatorWidgetPool.h"
#include "tests/src/gameplay/indicators/IndicatorScene.h"
#include "tests/support/VectorExpectations.h"

using brenloch::IndicatorTarget;
using brenloch::IndicatorWidget;
using brenloch::IndicatorWidgetPool;
using brenloch::test::ExpectNear;
using brenloch::test::IndicatorScene;
using engine::Vector3;

namespace {

std::string LabelOf(const IndicatorWidget& widget) {
    return widget.GetComponentInChildren<engine::TMP_Text>(true)->text();
}

// The target's guide point starts at the origin and eases toward its own position (no player body, so
// no path): pinning it keeps the screen point where the test puts it.
void PinGuide(IndicatorTarget& target, const Vector3& point) {
    target.SetGuidePoint(point);
    target.transform().SetPosition(point);
}

class OffscreenIndicatorManagerTest : public testing::Test {
protected:
    // Pinning comes before the step, so the manager draws from the given points in that same
    // frame.
    void Frame(const std::vector<std::pair<IndicatorTarget*, Vector3>>& guides) {
        for (const auto& [target, point] : guides)
            PinGuide(*target, point);
        scene_.world().Step();
    }

    IndicatorScene scene_;
};

TEST_F(OffscreenIndicatorManagerTest, OnScreenTargetGetsATintedMarkerAtItsScreenPoint) {
    auto target = scene_.Target("Beacon", {0, 0, 10}, R"("colour": {"r": 0, "g": 1, "b": 0, "a": 1})");
    Frame({{target.get(), {0, 0, 10}}});
    ASSERT_NE(target->widget(), nullptr);
    EXPECT_FALSE(target->widget()->offScreenKind);
    EXPECT_TRUE(target->widget()->IsVisible());
    // Straight ahead is the centre of the 1920 x 1080 screen, and a target 10 units away is
    // labelled 10 m.
    ExpectNear(target->widget()->transform().position(), {960, 540, 0}, 0.5f);
    EXPECT_EQ(target->widget()->GetComponent<engine::Image>()->color(), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(LabelOf(*target->widget()), "10 m");
}

TEST(OffscreenIndicatorManagerOrder, AManagerListedBeforeTheCameraDrawsToo) {
    // Built here because the fixture's scene lists the manager last. With First, the manager comes
    // before the camera and the pools in the scene text.
    IndicatorScene scene(IndicatorScene::ManagerPlace::First);
    auto target = scene.Target("Beacon", {0, 0, 10});
    PinGuide(*target, {0, 0, 10});
    scene.world().Step();
    ASSERT_NE(target->widget(), nullptr);
    EXPECT_TRUE(target->widget()->IsVisible());
    ExpectNear(target->widget()->transform().position(), {960, 540, 0}, 0.5f);
}

TEST_F(OffscreenIndicatorManagerTest, OffScreenTargetGetsAnArrowOnTheEdgeTurnedTowardIt) {
    auto target = scene_.Target("Behind", {0, 0, -10}, R"("showDistance": false)");
    // The pin replaces the starting place behind the camera: the point is now in front of it but
    // far to the right.
    Frame({{target.get(), {100, 0, 10}}});
    ASSERT_NE(target->widget(), nullptr);
    EXPECT_TRUE(target->widget()->offScreenKind);
    // The edge rectangle reaches 864 from the centre, 90% of the half width 960, so the arrow sits
    // at x = 1824. A z angle of 0 means it points right.
    ExpectNear(target->widget()->transform().position(), {960 + 864, 540, 0}, 0.5f);
    EXPECT_NEAR(target->widget()->arrow->rotation().eulerAngles().z, 0.0f, 0.1f);
    EXPECT_EQ(LabelOf(*target->widget()), IndicatorWidget::kNoDistanceText);
    // Moving on screen trades the arrow for a marker; the arrow goes back to its pool.
    const auto arrow = target->widget();
    Frame({{target.get(), {0, 0, 10}}});
    EXPECT_FALSE(target->widget()->offScreenKind);
    EXPECT_FALSE(arrow->IsVisible());
}

TEST_F(OffscreenIndicatorManagerTest, WithoutAFreeWidgetATargetIsSkippedThatFrame) {
    auto first = scene_.Target("First", {0, 0, 10});
    auto second = scene_.Target("Second", {0, 0, 10});
    // Both points are off screen and the arrow pool has a single widget, so the target added
    // second goes without.
    Frame({{first.get(), {100, 0, 10}}, {second.get(), {-100, 0, 10}}});
    ASSERT_NE(first->widget(), nullptr);
    EXPECT_EQ(second->widget(), nullptr);
    // Disabling the first frees its arrow at once; the second takes it on the next frame.
    const auto arrow = first->widget();
    first->SetEnabled(false);
    EXPECT_FALSE(arrow->IsVisible());
    EXPECT_EQ(first->widget(), nullptr);
    Frame({{second.get(), {-100, 0, 10}}});
    EXPECT_EQ(second->widget(), arrow);
    ExpectNear(arrow->transform().position(), {960 - 864, 540, 0}, 0.5f);
    EXPECT_EQ(scene_.manager()->targets().size(), 1u);
}

TEST_F(OffscreenIndicatorManagerTest, AWidgetWhoseKindIsSwitchedOffIsHidden) {
    struct Case {
        const char* what;
        const char* fields;
        Vector3 before;
        Vector3 after;
    };
    // The first place calls for the kind that is still allowed, so a widget is held; the second
    // calls for the kind that is switched off.
    for (const Case& test : std::vector<Case>{
             {"on screen without markers", R"("showOnScreen": false)", {100, 0, 10}, {0, 0, 10}},
             {"off screen without arrows", R"("showOffScreen": false)", {0, 0, 10}, {100, 0, 10}}}) {
        SCOPED_TRACE(test.what);
        auto target = scene_.Target(test.what, test.before, test.fields);
        Frame({{target.get(), test.before}});
        const auto held = target->widget();
        ASSERT_NE(held, nullptr);
        Frame({{target.get(), test.after}});
        EXPECT_FALSE(held->IsVisible());
        EXPECT_EQ(target->widget(), nullptr);
        // Takes the target out before the next case, which shares the scene and its single arrow.
        target->SetEnabled(false);
    }
}

TEST_F(OffscreenIndicatorManagerTest, PoolsHandOutHiddenWidgetsAndGrowOnlyWhenAllowed) {
    const auto markers = IndicatorWidgetPool::Instance(false);
    const auto arrows = IndicatorWidgetPool::Instance(true);
    ASSERT_NE(markers, nullptr);
    ASSERT_NE(arrows, nullptr);
    const auto firstMarker = markers->Get();
    // Get() reserves nothing: the same hidden widget comes back until it is made visible.
    EXPECT_EQ(markers->Get(), firstMarker);
    firstMarker->SetVisible(true);
    // The first marker is in use now, so the pool makes another and places it under its own
    // object.
    const auto secondMarker = markers->Get();
    ASSERT_NE(secondMarker, nullptr);
    EXPECT_NE(secondMarker, firstMarker);
    EXPECT_EQ(&secondMarker->transform().parent()->gameObject(), &markers->gameObject());
    arrows->Get()->SetVisible(true);
    // The one arrow is shown and this pool may not grow, so the caller gets null.
    EXPECT_EQ(arrows->Get(), nullptr);
    markers->HideAll();
    EXPECT_FALSE(firstMarker->IsVisible());
}

TEST(IndicatorWidgetTest, ShowsTheWholeDistanceAndRebuildsOnlyOnChange) {
    IndicatorScene scene;
    const auto widget = IndicatorWidgetPool::Instance(false)->Get();
    widget->SetVisible(true);
    auto label = widget->GetComponentInChildren<engine::TMP_Text>(true);
    struct Case {
        float distance;
        std::string shown;
    };
    // The fraction is cut, not rounded: 12.9 shows 12. Zero is still a distance, while a negative
    // value shows the no-distance text.
    for (const Case& test : std::vector<Case>{
             {12.9f, "12 m"}, {0.0f, "0 m"}, {-3.0f, IndicatorWidget::kNoDistanceText}, {7.2f, "7 m"}}) {
        widget->SetDistance(test.distance);
        EXPECT_EQ(label->text(), test.shown) << test.distance;
    }
    // The planted text would be overwritten by a rebuild. 7.2 and 7.9 are both 7 whole metres, so
    // it must survive, which is why the 7.2 case has to stay last in the table.
    label->SetText("untouched");
    widget->SetDistance(7.9f);
    EXPECT_EQ(label->text(), "untouched");
}

}  // namespace
