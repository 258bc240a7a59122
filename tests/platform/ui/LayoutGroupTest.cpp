/*
 * Checks vertical layout groups by building small trees of rectangles, running a layout pass and
 * comparing where the children ended up with sums worked out by hand. The fixture builds a
 * standard column that several tests share, and other tests build their own trees. Layout is
 * started in two ways: directly through LayoutRebuilder, or by letting pending changes wait for
 * the canvas update. Sizes that a group asks of its own parent are read through LayoutUtility,
 * apart from the placement of its children.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/LayoutUtility.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "tests/support/EngineWorld.h"

namespace {

using engine::GameObject;
using engine::LayoutRebuilder;
using engine::RectTransform;
using engine::Ref;
using engine::TextAnchor;
using engine::Vector2;
using engine::VerticalLayoutGroup;

// A child's place in its parent: left and top edges measured from the parent's upper left corner.
struct PlacedRect {
    float left;
    float top;
    float width;
    float height;
};

// Both rectangles are relative to their own pivots, so the child's localPosition is added to its
// edges before they are compared with the parent's. The vertical term is turned round because y
// grows upwards while the result counts down from the top. The child must have a parent, and that
// parent must be a RectTransform: the reference cast throws std::bad_cast for a plain Transform.
PlacedRect PlacementInParent(const RectTransform& child) {
    const auto& parent = dynamic_cast<const RectTransform&>(*child.parent());
    const engine::Rect own = child.rect();
    const engine::Rect outer = parent.rect();
    return {child.localPosition().x + own.xMin() - outer.xMin(),
            outer.yMax() - (child.localPosition().y + own.yMax()), own.width, own.height};
}

// The label is the only thing that tells one table row or stage from another in a failure message,
// since the same four checks run for many placements.
void ExpectPlacement(const RectTransform& child, const PlacedRect& expected, const std::string& label) {
    const PlacedRect actual = PlacementInParent(child);
    EXPECT_FLOAT_EQ(actual.left, expected.left) << label;
    EXPECT_FLOAT_EQ(actual.top, expected.top) << label;
    EXPECT_FLOAT_EQ(actual.width, expected.width) << label;
    EXPECT_FLOAT_EQ(actual.height, expected.height) << label;
}

class LayoutGroupTest : public ::testing::Test {
protected:
    // Require gives the object its RectTransform before the parent is set, and worldPositionStays
    // is false, so the new child takes its place from its local values. A null parent leaves the
    // object as a root. The object outlives the local handle; callers get back to it through
    // gameObject() on the returned area.
    static Ref<RectTransform> MakeRectObject(const std::string& name, RectTransform* parent, Vector2 size) {
        auto object = GameObject::Create(name);
        auto& area = RectTransform::Require(*object);
        if (parent != nullptr)
            area.SetParent(parent, false);
        area.SetSizeDelta(size);
        return area;
    }

    // A 200 x 300 column with padding 10 left, 20 right, 5 top, 15 bottom and spacing 10, holding a child
    // of 50 x 30 (min height 20, preferred 100 x 40) and one of 80 x 50 (preferred height 60, flexible 1).
    void MakeColumn() {
        container = MakeRectObject("Column", nullptr, {200, 300});
        group = container->gameObject().AddComponent<VerticalLayoutGroup>();
        group->SetPadding({.left = 10, .right = 20, .top = 5, .bottom = 15});
        group->SetSpacing(10);
        first = MakeRectObject("First", container.get(), {50, 30});
        auto firstSizes = first->gameObject().AddComponent<engine::LayoutElement>();
        firstSizes->SetMinHeight(20);
        firstSizes->SetPreferredHeight(40);
        firstSizes->SetPreferredWidth(100);
        second = MakeRectObject("Second", container.get(), {80, 50});
        auto secondSizes = second->gameObject().AddComponent<engine::LayoutElement>();
        secondSizes->SetPreferredHeight(60);
        secondSizes->SetFlexibleHeight(1);
    }

    // Each argument drives both axes at once. Control lets the group write the children's sizes;
    // expand treats every child as flexible, so that spare room is shared out even to those with
    // no flexible size of their own.
    void SetFlags(bool control, bool expand) {
        group->SetChildControlWidth(control);
        group->SetChildControlHeight(control);
        group->SetChildForceExpandWidth(expand);
        group->SetChildForceExpandHeight(expand);
    }

    // Declared first, so it is constructed before the handles below and destroyed after them.
    brenloch::test::EngineWorld world;
    Ref<RectTransform> container;
    Ref<VerticalLayoutGroup> group;
    Ref<RectTransform> first;
    Ref<RectTransform> second;
};

TEST_F(LayoutGroupTest, AColumnPlacesItsChildrenForEachCombinationOfControlExpandAndAlignment) {
    struct Case {
        std::string label;
        bool control;
        bool expand;
        TextAnchor alignment;
        PlacedRect first;
        PlacedRect second;
    };
    // Padding takes 30 of the width and 20 of the height, leaving 170 x 280 for the children. In
    // the first row the preferred total is 40 + 10 + 60 + 20 = 130, and 300 - 130 = 170 goes to
    // the second child: 60 + 170 = 230. The second child's width is 0 there because nothing on it
    // states a preferred width. In the last row the cells are 30 + 95 and 50 + 95 high, so the
    // first ends at 130 and its child starts at 130 - 30 = 100.
    const std::vector<Case> cases = {
        // Sizes between minimum and preferred; the flexible child takes the 170 left over.
        {"control", true, false, TextAnchor::UpperLeft, {10, 5, 100, 40}, {10, 55, 0, 230}},
        // Both children flexible: 85 more each, and the full inner width.
        {"control and expand", true, true, TextAnchor::UpperLeft, {10, 5, 170, 125}, {10, 140, 170, 145}},
        // Own sizes, the column of 110 centred in the 300.
        {"own sizes centred", false, false, TextAnchor::MiddleCenter, {70, 100, 50, 30}, {55, 140, 80, 50}},
        // Own sizes in expanded cells, each at its cell's lower right.
        {"own sizes expanded", false, true, TextAnchor::LowerRight, {130, 100, 50, 30}, {100, 235, 80, 50}},
    };
    MakeColumn();
    for (const Case& c : cases) {
        SetFlags(c.control, c.expand);
        group->SetChildAlignment(c.alignment);
        // The controlling rows overwrite the children's sizes, and the rows without control read
        // them. Without this reset the third row would start from the 170 x 125 left by the second
        // instead of 50 x 30.
        first->SetSizeDelta({50, 30});
        second->SetSizeDelta({80, 50});
        LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
        ExpectPlacement(*first, c.first, c.label + ": first");
        ExpectPlacement(*second, c.second, c.label + ": second");
    }
}

TEST_F(LayoutGroupTest, AGroupReportsWhatItsChildrenNeedAndSkipsIgnoredAndInactiveOnes) {
    MakeColumn();
    SetFlags(true, false);
    // Both extra children are 500 high, far more than the column, so counting either one by its
    // own size would show clearly in the totals.
    auto ignored = MakeRectObject("Ignored", container.get(), {10, 500});
    ignored->gameObject().AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    auto inactive = MakeRectObject("Inactive", container.get(), {10, 500});
    inactive->gameObject().SetActive(false);

    LayoutRebuilder::ForceRebuildLayoutImmediate(*container);

    // Minimum: 20 for the first child, 0 for the second, 10 spacing and 20 padding make 50.
    // Preferred: 40 + 60 + 10 + 20 = 130. Width takes the widest child rather than a sum: 100 + 30
    // = 130.
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetMinHeight(*container), 50.0f);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredHeight(*container), 130.0f);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetFlexibleHeight(*container), 1.0f);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(*container), 130.0f);
    // The group controls child heights here, so an untouched 500 shows that the skipped children
    // are not resized either.
    EXPECT_FLOAT_EQ(ignored->rect().height, 500.0f);
    EXPECT_FLOAT_EQ(inactive->rect().height, 500.0f);
}

// Each property is settled by itself: an element that leaves a value unset does not hide one set
// at a lower priority. The preferred height comes from the higher element as 30, the minimum from
// the lower as 70, and the larger of the two is the answer.
TEST_F(LayoutGroupTest, TheHighestPriorityWithAnOpinionWinsAndPreferredIsNeverBelowMinimum) {
    auto area = MakeRectObject("Sized", nullptr, {10, 10});
    auto low = area->gameObject().AddComponent<engine::LayoutElement>();
    low->SetPreferredHeight(90);
    low->SetMinHeight(70);
    auto high = area->gameObject().AddComponent<engine::LayoutElement>();
    high->SetLayoutPriority(2);
    high->SetPreferredHeight(30);

    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredHeight(*area), 70.0f)
        << "the minimum of 70 comes from the only element with an opinion on it";
    // A disabled element drops out of the choice at once, with no rebuild in between. The lower
    // element's 90 is then used, which is above its minimum of 70. Nobody states a flexible
    // height, so that falls back to 0.
    high->SetEnabled(false);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredHeight(*area), 90.0f);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetFlexibleHeight(*area), 0.0f);
}

// The inner group's size depends on the leaf, and the leaf's place depends on the size the inner
// group is given. Sizes are therefore gathered from the leaf upwards before places are handed
// down, all within a single call on the outermost rectangle.
TEST_F(LayoutGroupTest, OneRebuildLaysOutNestedGroupsInsideOut) {
    auto outer = MakeRectObject("Outer", nullptr, {200, 300});
    auto outerGroup = outer->gameObject().AddComponent<VerticalLayoutGroup>();
    outerGroup->SetChildForceExpandWidth(false);
    outerGroup->SetChildForceExpandHeight(false);
    auto inner = MakeRectObject("Inner", outer.get(), {10, 10});
    auto innerGroup = inner->gameObject().AddComponent<VerticalLayoutGroup>();
    innerGroup->SetPadding({.top = 5, .bottom = 5});
    innerGroup->SetChildForceExpandWidth(false);
    innerGroup->SetChildForceExpandHeight(false);
    auto leaf = MakeRectObject("Leaf", inner.get(), {10, 10});
    auto leafSizes = leaf->gameObject().AddComponent<engine::LayoutElement>();
    leafSizes->SetPreferredHeight(40);
    leafSizes->SetPreferredWidth(30);

    LayoutRebuilder::ForceRebuildLayoutImmediate(*outer);

    // The leaf's 40 plus 5 above and 5 below makes 50; the width of 30 passes through unchanged
    // because there is no horizontal padding. Both began as 10 x 10, so the groups set these sizes
    // with their control flags left at the defaults.
    ExpectPlacement(*inner, {0, 0, 30, 50}, "inner");
    ExpectPlacement(*leaf, {0, 5, 30, 40}, "leaf");
}

TEST_F(LayoutGroupTest, MarkedLayoutsAreRebuiltAtTheCanvasUpdateAndAgainWhenTheGroupIsEnabled) {
    MakeColumn();
    SetFlags(true, false);
    engine::Canvas::ForceUpdateCanvases();
    ExpectPlacement(*first, {10, 5, 100, 40}, "after the first update");

    group->SetEnabled(false);
    // The new preference of 70 is stored while the group is off, and the height stays at the 40
    // from the earlier update.
    first->gameObject().GetComponent<engine::LayoutElement>()->SetPreferredHeight(70);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(first->rect().height, 40.0f) << "a disabled group lays out nothing";

    // Enabling is enough to mark the layout again; the element is not touched a second time, yet
    // its 70 is now used.
    group->SetEnabled(true);
    engine::Canvas::ForceUpdateCanvases();
    ExpectPlacement(*first, {10, 5, 100, 70}, "after enabling");

    auto added = MakeRectObject("Added", nullptr, {10, 10});
    added->gameObject().AddComponent<engine::LayoutElement>()->SetPreferredHeight(20);
    // The child gets its LayoutElement while it has no parent, so it is the joining of the column
    // that has to mark the layout.
    added->SetParent(container.get(), false);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(added->rect().height, 20.0f) << "a new child is laid out at the next update";
}

TEST_F(LayoutGroupTest, ATextPrefersTheHeightOfItsLines) {
    auto column = MakeRectObject("Column", nullptr, {400, 600});
    auto columnGroup = column->gameObject().AddComponent<VerticalLayoutGroup>();
    // With expansion on, the lone label would be stretched towards the column's 600 and its final
    // height would no longer equal its preferred height.
    columnGroup->SetChildForceExpandHeight(false);
    auto label = MakeRectObject("Label", column.get(), {400, 10});
    auto text = label->gameObject().AddComponent<engine::TextMeshProUGUI>();

    text->SetText("one line");
    const float oneLine = engine::LayoutUtility::GetPreferredHeight(*label);
    text->SetText("first line\nsecond line");
    const float twoLines = engine::LayoutUtility::GetPreferredHeight(*label);
    // Truncation affects what is shown, not what is asked for. If the preferred height followed
    // the visible lines, a label that starts too small could not grow to fit its text.
    text->SetOverflowMode(engine::TextOverflowModes::Truncate);
    const float truncated = engine::LayoutUtility::GetPreferredHeight(*label);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*column);

    EXPECT_GT(oneLine, 0.0f);
    EXPECT_GT(twoLines, oneLine);
    EXPECT_FLOAT_EQ(truncated, twoLines) << "every line, though the 10 high label shows none";
    EXPECT_FLOAT_EQ(label->rect().height, twoLines);
    EXPECT_GT(engine::LayoutUtility::GetPreferredWidth(*label), 0.0f);
}

}  // namespace
