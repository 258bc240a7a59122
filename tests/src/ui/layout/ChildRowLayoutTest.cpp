/*
 * Checks where ChildRowLayout puts the children of a row, which anchors it gives them, when it
 * runs by itself and how it limits its settings. The fixture builds the row and two children
 * through AddRowChild; a test then changes the layout, the row or the children and either calls
 * Rebuild() for an immediate result or steps the world to let the layout react. Expected positions
 * are worked out by hand from the sizes in the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/ui/canvas/RectTransform.h"
#include "src/ui/layout/ChildRowLayout.h"
#include "tests/support/EngineWorld.h"

namespace {

using brenloch::ChildRowLayout;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;

// A 400 x 100 row holding a 100 x 20 child and a 50 x 40 child, spacing 5.
class ChildRowLayoutTest : public ::testing::Test {
protected:
    ChildRowLayoutTest() {
        auto rowObject = engine::GameObject::Create("Row");
        row = RectTransform::Require(*rowObject);
        row->SetSizeDelta({400, 100});
        layout = rowObject->AddComponent<ChildRowLayout>();
        wide = AddRowChild("Wide", {100, 20});
        narrow = AddRowChild("Narrow", {50, 40});
    }

    engine::Ref<RectTransform> AddRowChild(const std::string& name, Vector2 size) {
        auto object = engine::GameObject::Create(name);
        auto& child = RectTransform::Require(*object);
        child.SetParent(row.get(), false);
        child.SetSizeDelta(size);
        return child;
    }

    // Declared first, so the world exists before the constructor body creates objects in it and is
    // destroyed after the references below.
    brenloch::test::EngineWorld world;
    engine::Ref<RectTransform> row;
    engine::Ref<ChildRowLayout> layout;
    engine::Ref<RectTransform> wide;
    engine::Ref<RectTransform> narrow;
};

TEST_F(ChildRowLayoutTest, ChildrenArePlacedByAlignmentAndPivots) {
    struct Case {
        std::string label;
        TextAnchor alignment;
        Vector2 rowPivot;
        Vector2 childPivot;
        engine::RectOffset padding;
        Vector2 wide;
        Vector2 narrow;
    };
    // Positions count from the row's pivot to the child's pivot. Centre: the children take 100 + 5
    // + 50 = 155, so they start at -77.5, which puts the wide centre at -27.5 and the narrow one
    // at 27.5 + 25 = 52.5. Lower right: the narrow child ends at 400 and the wide one at 400 - 50
    // - 5 = 345. Padded: -200 + 10 + 50 = -140 across and -5 - 10 = -15 down.
    const std::vector<Case> cases = {
        {"centre", TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {-27.5f, 0}, {52.5f, 0}},
        {"middle left, pivots low",
         TextAnchor::MiddleLeft,
         {0.5f, 0.5f},
         {0, 0},
         {},
         {-200, -10},
         {-95, -20}},
        {"lower right, row from its corner",
         TextAnchor::LowerRight,
         {0, 0},
         {1, 1},
         {},
         {345, 20},
         {400, 40}},
        {"upper left, padded",
         TextAnchor::UpperLeft,
         {0.5f, 1},
         {0.5f, 0.5f},
         {.left = 10, .top = 5},
         {-140, -15},
         {-60, -25}},
    };
    for (const Case& c : cases) {
        layout->alignment = c.alignment;
        layout->padding = c.padding;
        row->SetPivot(c.rowPivot);
        wide->SetPivot(c.childPivot);
        narrow->SetPivot(c.childPivot);
        layout->Rebuild();
        EXPECT_FLOAT_EQ(wide->anchoredPosition().x, c.wide.x) << c.label;
        EXPECT_FLOAT_EQ(wide->anchoredPosition().y, c.wide.y) << c.label;
        EXPECT_FLOAT_EQ(narrow->anchoredPosition().x, c.narrow.x) << c.label;
        EXPECT_FLOAT_EQ(narrow->anchoredPosition().y, c.narrow.y) << c.label;
    }
}

TEST_F(ChildRowLayoutTest, StretchedChildrenGetCentredAnchorsAndInactiveOnesAreLeftOut) {
    auto hidden = AddRowChild("Hidden", {80, 10});
    hidden->SetAnchoredPosition({7, 7});
    hidden->gameObject().SetActive(false);
    // The stretch still yields the fixture's size: a quarter of 400 is 100 wide, and 100 - 80 is
    // 20 high. The layout has to replace these anchors with centred ones.
    wide->SetAnchorMin({0, 0});
    wide->SetAnchorMax({0.25f, 1});
    wide->SetSizeDelta({0, -80});

    layout->alignment = TextAnchor::MiddleCenter;
    layout->Rebuild();

    EXPECT_FLOAT_EQ(wide->anchorMin().x, 0.5f);
    EXPECT_FLOAT_EQ(wide->anchorMax().y, 0.5f);
    EXPECT_FLOAT_EQ(hidden->anchoredPosition().x, 7.0f);
}

TEST_F(ChildRowLayoutTest, AChangeLaysTheRowOutInTheNextLateUpdateAndWithoutActiveChildrenNothingMoves) {
    world.Step();
    EXPECT_FLOAT_EQ(wide->anchoredPosition().x, -200.0f + 50.0f) << "laid out after enabling";
    // The row's left edge moves from -200 to -100, and the wide child's centre stays 50 to the
    // right of it.
    row->SetSizeDelta({200, 100});
    world.Step();
    EXPECT_FLOAT_EQ(wide->anchoredPosition().x, -100.0f + 50.0f) << "laid out after a resize";

    wide->gameObject().SetActive(false);
    narrow->gameObject().SetActive(false);
    // An arbitrary position, which survives Rebuild() because no child of the row is active.
    wide->SetAnchoredPosition({3, 4});
    layout->Rebuild();
    EXPECT_FLOAT_EQ(wide->anchoredPosition().x, 3.0f);
}

TEST_F(ChildRowLayoutTest, ValidationKeepsPaddingAndSpacingAtZeroOrMore) {
    // Negative values rise to zero; the right padding of 4 shows that valid ones stay untouched.
    layout->padding = {.left = -3, .right = 4, .top = -1, .bottom = -9};
    layout->spacing = -2;
    layout->OnValidate();
    EXPECT_EQ(layout->padding.left, 0);
    EXPECT_EQ(layout->padding.right, 4);
    EXPECT_EQ(layout->padding.top, 0);
    EXPECT_EQ(layout->padding.bottom, 0);
    EXPECT_FLOAT_EQ(layout->spacing, 0.0f);
}

}  // namespace
