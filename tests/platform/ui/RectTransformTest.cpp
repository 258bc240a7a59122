/*
 * Checks the arithmetic that turns anchors, pivot, size and anchored position into a rectangle,
 * and the way back from a moved rectangle to those values. The fixture holds a parent centred on
 * the origin with one child, so that expected numbers can be worked out from the parent's edges.
 * Tests lay out the child, change one thing such as the parent's size, the pivot or the parent
 * itself, and look at what stays and what follows. The last test uses no fixture and covers a
 * plain Transform being replaced by a RectTransform.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/RectTransformUtility.h"
#include "tests/support/EngineWorld.h"

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// The tolerance absorbs float rounding from scaling and rotation; it is absolute, which suits the
// coordinates of up to about a thousand used here.
void ExpectVector(const Vector2& actual, const Vector2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    ExpectVector(actual.position(), expected.position());
    ExpectVector(actual.size(), expected.size());
}

Vector2 XY(const Vector3& v) {
    return {v.x, v.y};
}

// A 200 x 100 parent centred on the world origin: its rectangle runs from (-100, -50) to (100, 50).
class RectLayout : public ::testing::Test {
protected:
    // The addresses are taken after Require, which may replace an object's transform; a pointer to
    // the earlier one would be left dangling.
    void SetUp() override {
        parentObject = GameObject::Create("Parent");
        parent = &RectTransform::Require(*parentObject);
        parent->SetSizeDelta({200.0f, 100.0f});
        childObject = GameObject::Create("Child");
        child = &RectTransform::Require(*childObject);
        child->SetParent(parent, false);
    }

    // Sets all five layout values, so a test that calls it repeatedly carries nothing over from
    // the previous case.
    void Lay(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 sizeDelta) {
        child->SetAnchorMin(anchorMin);
        child->SetAnchorMax(anchorMax);
        child->SetPivot(pivot);
        child->SetSizeDelta(sizeDelta);
        child->SetAnchoredPosition(position);
    }

    brenloch::test::EngineWorld world;
    engine::Ref<GameObject> parentObject;
    engine::Ref<GameObject> childObject;
    RectTransform* parent = nullptr;
    RectTransform* child = nullptr;
};

// The first five vectors are the input passed to Lay; the rest is what must come out. The size is
// the parent's size times the anchor span, plus sizeDelta. The local position is the point at the
// pivot's fraction between the anchors, plus anchoredPosition. The rect starts at minus pivot
// times size, and the offsets are the distances of the lower left and upper right corners from
// their anchors.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 localPosition;
    Rect rect;
    Vector2 offsetMin, offsetMax;
};

// Take "left column": the anchors span no width and the full height, so the size is 0 + 30 by 100
// - 40 = 60. The pivot's anchor point is (-100, 0), and adding (10, 0) gives the local position
// (-90, 0). With the pivot at (0, 0.5) the rect starts at (0, -30). The lower offset is (10, 0 +
// 20) and the upper one (10 + 30, 0 - 20).
const AnchorCase kAnchorCases[] = {
    {"centre point",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {10, 20},
     {40, 30},
     {10, 20},
     {-20, -15, 40, 30},
     {-10, 5},
     {30, 35}},
    {"lower left corner",
     {0, 0},
     {0, 0},
     {0, 0},
     {5, 5},
     {40, 30},
     {-95, -45},
     {0, 0, 40, 30},
     {5, 5},
     {45, 35}},
    {"upper right corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {-5, -5},
     {40, 30},
     {95, 45},
     {-40, -30, 40, 30},
     {-45, -35},
     {-5, -5}},
    {"full stretch",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-20, -10},
     {0, 0},
     {-90, -45, 180, 90},
     {10, 5},
     {-10, -5}},
    {"top strip",
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, 0},
     {0, 20},
     {0, 50},
     {-100, -20, 200, 20},
     {0, -20},
     {0, 0}},
    {"left column",
     {0, 0},
     {0, 1},
     {0, 0.5f},
     {10, 0},
     {30, -40},
     {-90, 0},
     {0, -30, 30, 60},
     {10, 20},
     {40, -20}},
    {"stretch from lower left pivot",
     {0, 0},
     {1, 1},
     {0, 0},
     {10, 10},
     {-20, -20},
     {-90, -40},
     {0, 0, 180, 80},
     {10, 10},
     {-10, -10}},
};

}  // namespace

TEST_F(RectLayout, EachAnchorCaseGivesTheHandComputedPlaceRectAndOffsets) {
    for (const AnchorCase& expected : kAnchorCases) {
        SCOPED_TRACE(expected.name);
        Lay(expected.anchorMin, expected.anchorMax, expected.pivot, expected.anchoredPosition,
            expected.sizeDelta);
        ExpectVector(XY(child->localPosition()), expected.localPosition);
        ExpectRect(child->rect(), expected.rect);
        // Reading the input back shows that placing the child does not alter the value it was
        // placed from.
        ExpectVector(child->anchoredPosition(), expected.anchoredPosition);
        ExpectVector(child->offsetMin(), expected.offsetMin);
        ExpectVector(child->offsetMax(), expected.offsetMax);
    }
}

TEST_F(RectLayout, WorldCornersFollowTheParentsPlaceAndScale) {
    parent->SetPosition({1000, 500, 0});
    parent->SetLocalScale({2, 2, 1});
    Lay({0, 0}, {0, 0}, {0, 0}, {5, 5}, {40, 30});
    const auto corners = child->GetWorldCorners();
    // The corners run clockwise from the lower left. The child starts at (-95, -45) in the parent,
    // which the scale of 2 makes (-190, -90) before the parent's position is added; its upper
    // right, (-55, -15), becomes (-110, -30).
    ExpectVector(XY(corners[0]), {1000 - 190, 500 - 90});
    ExpectVector(XY(corners[1]), {1000 - 190, 500 - 30});
    ExpectVector(XY(corners[2]), {1000 - 110, 500 - 30});
    ExpectVector(XY(corners[3]), {1000 - 110, 500 - 90});
}

TEST_F(RectLayout, SettingOffsetsMovesTheEdgesInsideTheAnchors) {
    Lay({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Offsets are measured from the anchors, here the parent's corners: -100 + 10 and -50 + 20 for
    // the lower left, 100 - 30 and 50 - 40 for the upper right. Setting the second must leave the
    // first edge where it was, which the later checks confirm.
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    const auto corners = child->GetWorldCorners();
    ExpectVector(XY(corners[0]), {-90, -30});
    ExpectVector(XY(corners[2]), {70, 10});
    ExpectVector(child->offsetMin(), {10, 20});
    ExpectVector(child->offsetMax(), {-30, -40});
}

TEST_F(RectLayout, ResizingTheParentLaysOutChildrenAndGrandchildrenAgain) {
    Lay({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    auto grandchildObject = GameObject::Create("Grandchild");
    auto& grandchild = RectTransform::Require(*grandchildObject);
    grandchild.SetParent(child, false);
    // Anchors and pivot all sit at the upper right, so the grandchild's position is simply the
    // child's upper right corner and moves when that does.
    grandchild.SetAnchorMin({1, 1});
    grandchild.SetAnchorMax({1, 1});
    grandchild.SetPivot({1, 1});
    grandchild.SetSizeDelta({10, 10});
    grandchild.SetAnchoredPosition({0, 0});

    parent->SetSizeDelta({400, 300});

    // The child keeps its sizeDelta of -20, so it becomes 400 - 20 by 300 - 20. Half of that,
    // (190, 140), is where the grandchild must be, though neither of the two was set again after
    // the parent grew.
    ExpectRect(child->rect(), {-190, -140, 380, 280});
    ExpectVector(XY(grandchild.localPosition()), {190, 140});
    ExpectVector(XY(grandchild.GetWorldCorners()[2]), {190, 140});
}

TEST_F(RectLayout, PivotChangeKeepsAnchoredPositionAndMovesTheRect) {
    Lay({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {40, 20});
    // The anchored position locates the pivot, so it is the rectangle that shifts around it: the
    // lower left corner goes from (-10, -10) to (10, 0).
    child->SetPivot({0, 0});
    ExpectVector(child->anchoredPosition(), {10, 0});
    ExpectRect(child->rect(), {0, 0, 40, 20});
    ExpectVector(XY(child->GetWorldCorners()[0]), {10, 0});
}

TEST_F(RectLayout, MovesThroughTheTransformBecomeTheAnchoredPosition) {
    Lay({0, 0}, {0, 0}, {0, 0}, {0, 0}, {40, 30});
    // The anchors are at the parent's lower left corner, (-100, -50), so a world position of (-50,
    // -20) is stored as (50, 30).
    child->SetPosition({-50, -20, 0});
    ExpectVector(child->anchoredPosition(), {50, 30});

    // The parent grows: the child stays anchored at the lower left corner.
    parent->SetSizeDelta({400, 300});
    ExpectVector(child->anchoredPosition(), {50, 30});
    // The corner has moved to (-200, -150), and adding the stored (50, 30) gives the new local
    // position.
    ExpectVector(XY(child->localPosition()), {-150, -120});
}

TEST_F(RectLayout, ReparentingPlacesTheKeptAnchoredPositionInTheNewParent) {
    Lay({1, 1}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {20, 20});
    auto otherObject = GameObject::Create("Other");
    auto& other = RectTransform::Require(*otherObject);
    other.SetSizeDelta({60, 40});
    // The upper right corner of a 60 x 40 parent is (30, 20), so the kept (-10, -10) lands at (20,
    // 10).
    child->SetParent(&other, false);
    ExpectVector(child->anchoredPosition(), {-10, -10});
    ExpectVector(XY(child->localPosition()), {20, 10});

    // Keeping the world position gives the anchoredPosition that places it there.
    child->SetParent(parent, true);
    // The world position is now what stays, so the anchored position is recomputed against the
    // first parent's corner: (20, 10) - (100, 50) = (-80, -40).
    ExpectVector(XY(child->position()), {20, 10});
    ExpectVector(child->anchoredPosition(), {-80, -40});
}

TEST_F(RectLayout, SizeHelpersWorkAgainstTheCurrentAnchorsAndEdges) {
    Lay({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The anchors span the parent's 200, so a width of 50 needs a sizeDelta of 50 - 200 = -150.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    EXPECT_FLOAT_EQ(child->rect().width, 50);
    EXPECT_FLOAT_EQ(child->sizeDelta().x, -150);

    // The parent's top edge is at y 50: an inset of 10 puts the child's top at 40, and its height
    // of 30 puts the bottom at 10.
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
    const auto corners = child->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[1].y, 40);
    EXPECT_FLOAT_EQ(corners[0].y, 10);
}

TEST_F(RectLayout, ScreenPointsConvertIntoTheRectanglesLocalSpace) {
    parent->SetPosition({960, 540, 0});
    // After a quarter turn the parent's local x axis points up the screen, so a point 60 above its
    // centre is (60, 0) locally. It now covers x 910 to 1010 and y 440 to 640. The point (1000,
    // 600) is inside only because of the turn; unturned, the rectangle would end at y 590.
    parent->SetLocalEulerAngles({0, 0, 90});
    Vector2 local;
    ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {960, 600}, local));
    ExpectVector(local, {60, 0});
    EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(*parent, {960, 700}));
    EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(*parent, {1000, 600}));

    // Seen edge on, the screen ray never meets the rectangle.
    parent->SetLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {960, 600}, local));
}

// Require swaps the object's Transform for a RectTransform, and the newcomer must take over the
// links in both directions, the order among siblings and the local values. References to the old
// transform are invalid afterwards, so they have to be fetched again.
TEST(RectTransformReplacement, TakesThePlainTransformsPlaceChildrenAndValues) {
    brenloch::test::EngineWorld world;
    auto top = GameObject::Create("Top");
    auto first = GameObject::Create("First");
    auto middle = GameObject::Create("Middle");
    auto below = GameObject::Create("Below");
    first->transform().SetParent(&top->transform());
    middle->transform().SetParent(&top->transform());
    below->transform().SetParent(&middle->transform());
    middle->transform().SetLocalPosition({3, 4, 5});
    engine::Ref<engine::Transform> plain(&middle->transform());

    RectTransform& area = RectTransform::Require(*middle);

    // The handle to the removed transform reads as null instead of pointing at the replacement.
    EXPECT_TRUE(plain == nullptr);
    EXPECT_EQ(&middle->transform(), &area);
    EXPECT_EQ(middle->GetComponent<engine::Transform>().get(), &area);
    EXPECT_EQ(area.parent(), &top->transform());
    EXPECT_EQ(area.GetSiblingIndex(), 1);
    EXPECT_EQ(below->transform().parent(), &area);
    EXPECT_EQ(area.localPosition(), Vector3(3, 4, 5));
    // The parent is a plain Transform with no rectangle to anchor to, so the anchored position
    // equals the local x and y.
    ExpectVector(area.anchoredPosition(), {3, 4});

    // A second one is refused with an empty handle and a logged error, so the object keeps a
    // single transform.
    EXPECT_FALSE(middle->AddComponent<RectTransform>());
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "already has"));
}
