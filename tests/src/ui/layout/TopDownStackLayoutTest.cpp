/*
 * Checks TopDownStackLayout, which stacks active children downwards and can size both them and its
 * container, and BottomPaddingFollower, which keeps a layout group's bottom padding in step with
 * the height of another rectangle. The stack tests add children with MakeStackChild and call
 * Relayout() directly, so they need no frame. The follower tests step the world, since the
 * follower does its work during frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "src/ui/layout/BottomPaddingFollower.h"
#include "src/ui/layout/TopDownStackLayout.h"
#include "tests/support/EngineWorld.h"

namespace {

using engine::RectTransform;

// The preferred height goes into a layout element, apart from the child's own size, so a test can
// tell which of the two the stack used.
engine::Ref<RectTransform> MakeStackChild(RectTransform& parent, const std::string& name,
                                          float preferredHeight) {
    auto object = engine::GameObject::Create(name);
    auto& child = RectTransform::Require(*object);
    child.SetParent(&parent, false);
    object->AddComponent<engine::LayoutElement>()->SetPreferredHeight(preferredHeight);
    return child;
}

// A 300-wide stack with the default padding of 10 and spacing of 5.
class TopDownStackLayoutTest : public ::testing::Test {
protected:
    TopDownStackLayoutTest()
        : stackObject(engine::GameObject::Create("Stack")), container(RectTransform::Require(*stackObject)) {
        container.SetSizeDelta({300, 10});
        stack = stackObject->AddComponent<brenloch::TopDownStackLayout>();
    }

    brenloch::test::EngineWorld world;
    // Must stay ahead of `container`: members are initialised in this order, and `container` is a
    // plain reference to the transform on this object.
    engine::Ref<engine::GameObject> stackObject;
    RectTransform& container;
    engine::Ref<brenloch::TopDownStackLayout> stack;
};

TEST_F(TopDownStackLayoutTest, ActiveChildrenStackFromTheTopAndTheContainerFitsThem) {
    std::vector<engine::Ref<RectTransform>> children;
    for (const float height : {30.0f, 40.0f, 50.0f})
        children.push_back(MakeStackChild(container, "Child " + std::to_string(children.size()), height));
    auto hidden = MakeStackChild(container, "Hidden", 500);
    hidden->gameObject().SetActive(false);
    // This changes the list alone. In the hierarchy the hidden child still comes last, while here
    // it takes index 1 and shifts the later children to 2 and 3.
    children.insert(children.begin() + 1, hidden);

    stack->Relayout();

    // The 0 fills the hidden child's place and is never compared. The others follow from padding
    // 10 and spacing 5: -10 - 30 - 5 = -45, and -45 - 40 - 5 = -90.
    const std::vector<float> expectedY = {-10, 0, -45, -90};
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i] == hidden)
            continue;
        EXPECT_FLOAT_EQ(children[i]->anchoredPosition().y, expectedY[i]) << i;
        EXPECT_FLOAT_EQ(children[i]->rect().width, 280.0f) << i;
    }
    EXPECT_FLOAT_EQ(children[3]->rect().height, 50.0f);
    // 10 + 30 + 5 + 40 + 5 + 50 + 10 = 150; the hidden child's 500 adds nothing.
    EXPECT_FLOAT_EQ(container.rect().height, 150.0f);
}

TEST_F(TopDownStackLayoutTest, WithoutSizeControlChildrenKeepTheirSizes) {
    stack->controlChildWidth = false;
    stack->controlChildHeight = false;
    stack->resizeContainer = false;
    auto child = MakeStackChild(container, "Child", 90);
    child->SetSizeDelta({120, 25});
    // Read after the switches are off and the size is set, so a difference later can come only
    // from Relayout(). The preferred height of 90 must not replace the child's own 25, yet the
    // child is still moved to the top padding.
    const engine::Rect before = child->rect();
    const float containerHeight = container.rect().height;

    stack->Relayout();

    EXPECT_FLOAT_EQ(child->rect().width, before.width);
    EXPECT_FLOAT_EQ(child->rect().height, before.height);
    EXPECT_FLOAT_EQ(child->anchoredPosition().y, -10.0f);
    EXPECT_FLOAT_EQ(container.rect().height, containerHeight);
}

TEST(BottomPaddingFollowerTest, TheBottomPaddingFollowsTheWatchedHeightInWholeUnits) {
    brenloch::test::EngineWorld world;
    auto object = engine::GameObject::Create("Column");
    RectTransform::Require(*object);
    auto group = object->AddComponent<engine::VerticalLayoutGroup>();
    group->SetPadding({.bottom = 20});
    auto watchedObject = engine::GameObject::Create("Drawer");
    auto& watched = RectTransform::Require(*watchedObject);
    watched.SetSizeDelta({10, 100.7f});
    object->AddComponent<brenloch::BottomPaddingFollower>()->watched = watched;

    world.Step();
    // The padding is the watched height plus 10, with the fraction dropped: 100.7 gives 110, where
    // rounding would give 111. The group's earlier 20 is replaced, not added to.
    EXPECT_EQ(group->padding().bottom, 110);
    watched.SetSizeDelta({10, 40});
    world.Step();
    EXPECT_EQ(group->padding().bottom, 50);
}

TEST(BottomPaddingFollowerTest, WithoutALayoutGroupItWarnsAndDoesNothing) {
    brenloch::test::EngineWorld world;
    auto object = engine::GameObject::Create("Bare");
    RectTransform::Require(*object);
    // A watched rectangle is set, so the absent layout group is what the warning is about.
    object->AddComponent<brenloch::BottomPaddingFollower>()->watched = RectTransform::Require(*object);
    world.Step(2);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "no layout group"));
}

}  // namespace
