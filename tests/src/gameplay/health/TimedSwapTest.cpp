/*
 * Drives a TimedSwap through a stepped engine world and checks which of two objects is active as
 * time passes. The fixture gives the component its two objects, an animator with a small
 * controller and a trigger box at the origin. The tests then start a swap, or try to, and read the
 * outcome from the objects and the animator state.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/object/GameObject.h"
#include "src/foundation/tags/GameTags.h"
#include "src/gameplay/health/TimedSwap.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TriggerScene.h"

namespace brenloch::test {
namespace {

// SwappingBack() asks the animator for TimedSwap::kSwapBackState by name, so the second state has
// to carry the name it looks for.
constexpr const char* kTimedSwapController = R"({
  "layers": [ {
    "name": "Base Layer",
    "states": [ { "name": "Idle", "length": 1.0, "loop": true }, { "name": "SwapBack", "length": 1.0, "loop": true } ]
  } ]
})";

class TimedSwapTest : public testing::Test {
protected:
    TimedSwapTest() {
        auto box = MakeTriggerBox("Swap", engine::Vector3::zero());
        swap = box->AddComponent<TimedSwap>();
        swap->firstObject = first;
        swap->secondObject = second;
        second->SetActive(false);
        swap->animator = box->AddComponent<engine::Animator>();
        swap->animator->SetRuntimeAnimatorController(
            engine::AnimatorController::Parse(kTimedSwapController, "swap.json"));
        world.Step();
    }
    bool Swapped() const { return !first->activeSelf() && second->activeSelf(); }
    bool SwappingBack() const {
        return swap->animator->GetCurrentAnimatorStateInfo(0).IsName(TimedSwap::kSwapBackState);
    }

    // Declared first, so the world exists before the objects are created and outlives them.
    EngineWorld world;
    engine::Ref<engine::GameObject> first = engine::GameObject::Create("First");
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("Second");
    engine::Ref<TimedSwap> swap;
};

TEST_F(TimedSwapTest, ThePlayerSwapsTheObjectsUntilTheDurationAndTheSwapBackHavePassed) {
    MakeTriggerVisitor("Player", std::string(GameTags::kPlayer), engine::Vector3::zero());
    world.Step(2);
    ASSERT_TRUE(Swapped());

    world.StepSeconds(4.8);
    EXPECT_TRUE(Swapped());
    EXPECT_FALSE(SwappingBack());

    // 4.8 s plus 0.3 s makes 5.1 s: the swap-back state begins in between, and the objects have
    // changed back by 6.8 s.
    world.StepSeconds(0.3);
    EXPECT_TRUE(SwappingBack());
    EXPECT_TRUE(Swapped()) << "the objects change back only after the swap-back state";

    world.StepSeconds(1.7);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
}

TEST_F(TimedSwapTest, AnotherTagDoesNotSwap) {
    MakeTriggerVisitor("Crate", "Untagged", engine::Vector3::zero());
    world.Step(2);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
}

TEST_F(TimedSwapTest, DisablingStopsTheSwapBack) {
    swap->Swap();
    swap->SetEnabled(false);
    // Longer than the 6.8 s or so after which an undisturbed swap is undone, so a pending
    // swap-back would show.
    world.StepSeconds(8.0);
    EXPECT_TRUE(Swapped());
    EXPECT_FALSE(SwappingBack());
}

}  // namespace
}  // namespace brenloch::test
