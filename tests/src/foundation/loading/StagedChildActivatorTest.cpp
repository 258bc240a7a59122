#include <gtest/gtest.h>

#include <vector>

#include "src/foundation/loading/startup/StagedChildActivator.h"
#include "tests/support/EngineWorld.h"

namespace {

// Activates the 12 inactive of 15 children (every fifth one starts active) over three frames.
TEST(StagedChildActivator, ActivatesOnlyTheInactiveChildrenABatchAFrame) {
    brenloch::test::EngineWorld world;
    auto parent = engine::GameObject::Create("Group");
    parent->SetActive(false);
    parent->AddComponent<brenloch::StagedChildActivator>();
    std::vector<engine::Ref<engine::GameObject>> children;
    for (int i = 0; i < 15; ++i) {
        children.push_back(engine::GameObject::Create("Child"));
        children.back()->transform().SetParent(&parent->transform());
        children.back()->SetActive(i % 5 == 0);
    }
    const auto activeCount = [&] {
        int active = 0;
        for (const auto& child : children)
            active += child->activeSelf() ? 1 : 0;
        return active;
    };
    parent->SetActive(true);
    world.Step();
    EXPECT_EQ(activeCount(), 8);
    // A child that was active at start is not on the list: deactivated now, it stays so.
    children[0]->SetActive(false);
    std::vector<int> activePerFrame;
    for (int frame = 0; frame < 3; ++frame) {
        world.Step();
        activePerFrame.push_back(activeCount());
    }
    EXPECT_EQ(activePerFrame, (std::vector<int>{12, 14, 14}));
    EXPECT_FALSE(children[0]->activeSelf());
}

}  // namespace
