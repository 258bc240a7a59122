/*
 * Drives an AnimationInputDemo with queued keyboard events and checks what arrives at its
 * animators and at a target's transform. The fixture wires the demo to button actions parsed from
 * JSON, to animators that share one controller, and to a target that starts at height 2. A test
 * queues key events through Frame, lets frames or seconds pass in the world, then reads animator
 * parameters or the target's height. Timing matters in the sequence tests, because one key press
 * there plays out over about two seconds.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimatorController.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/actions/InputActionAsset.h"
#include "platform/input/actions/InputActionReference.h"
#include "platform/input/events/InputEvent.h"
#include "src/foundation/demos/AnimationInputDemo.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"

namespace {

using brenloch::AnimationInputDemo;
using engine::InputEvent;
using engine::Key;

// Map name and action name join with a slash to form the lookup path, so "Hold" in the map "Demo"
// is found as "Demo/Hold".
constexpr const char* kActions = R"({"maps": [{"name": "Demo", "actions": [
    {"name": "Hold", "type": "Button", "bindings": ["<Keyboard>/h"]},
    {"name": "Sequence", "type": "Button", "bindings": ["<Keyboard>/s"]},
    {"name": "Trigger", "type": "Button", "bindings": ["<Keyboard>/t"]}]}]})";

// The controller has a single state and no transitions, so nothing in it uses up a fired trigger
// before TakeTrigger looks at it.
constexpr const char* kController = R"({"parameters": [{"name": "Act", "type": "Trigger"},
    {"name": "Held", "type": "Bool"}, {"name": "Open", "type": "Bool"}],
    "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}]}]})";

class AnimationInputDemoTest : public ::testing::Test {
protected:
    AnimationInputDemoTest() {
        auto object = engine::GameObject::Create("Demo");
        // The object stays inactive until the references are set, so the demo is first activated
        // with its actions, animators and target in place.
        object->SetActive(false);
        demo = object->AddComponent<AnimationInputDemo>();
        demo->holdAction = Action("Demo/Hold");
        demo->sequenceAction = Action("Demo/Sequence");
        demo->triggerAction = Action("Demo/Trigger");
        demo->triggerAnimator = triggerAnimator;
        demo->holdAnimator = MakeAnimator("Hold");
        demo->sequenceAnimator = MakeAnimator("Sequence");
        target = engine::GameObject::Create("Target");
        // Different values on each axis make a write to the wrong one visible; the height checks
        // count from y = 2.
        target->transform().SetLocalPosition({1, 2, 3});
        demo->raisedTarget = engine::Ref<engine::Component>(&target->transform());
        object->SetActive(true);
        world.Step();
    }

    engine::InputActionProperty Action(const char* path) const {
        return engine::InputActionProperty(engine::InputActionReference::Create(asset, path));
    }

    engine::Ref<engine::Animator> MakeAnimator(const std::string& name) const {
        auto animator = engine::GameObject::Create(name)->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        return animator;
    }

    // Events are queued before the step so that this very frame handles them. Called without
    // events, it just lets one frame pass with the keys as they were.
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const auto& event : events)
            engine::InputSystem::QueueEvent(event);
        world.Step();
    }

    // Whether the trigger was fired since the last look; the look takes it.
    bool TakeTrigger() const {
        const bool fired = triggerAnimator->GetBool(AnimationInputDemo::kTriggerName);
        triggerAnimator->ResetTrigger(AnimationInputDemo::kTriggerName);
        return fired;
    }

    float TargetHeight() const { return target->transform().localPosition().y; }

    // Declaration order matters here: the world must exist before objects are created, and
    // MakeAnimator reads controller, so controller has to stand above triggerAnimator.
    brenloch::test::FreshInput freshInput;
    brenloch::test::EngineWorld world;
    std::shared_ptr<engine::InputActionAsset> asset = engine::InputActionAsset::Parse(kActions, "demo");
    std::shared_ptr<engine::AnimatorController> controller =
        engine::AnimatorController::Parse(kController, "c");
    engine::Ref<engine::Animator> triggerAnimator = MakeAnimator("Trigger");
    engine::Ref<AnimationInputDemo> demo;
    engine::Ref<engine::GameObject> target;
};

TEST_F(AnimationInputDemoTest, HeldBoolFollowsTheHoldActionFrameByFrame) {
    std::vector<bool> held;
    const auto look = [&] { held.push_back(demo->holdAnimator->GetBool(AnimationInputDemo::kHeldBoolName)); };
    Frame({InputEvent::KeyDown(Key::H)});
    look();
    // No event arrives in this frame, yet the key is still down, so the bool must stay true.
    Frame();
    look();
    Frame({InputEvent::KeyUp(Key::H)});
    look();
    Frame();
    look();
    EXPECT_EQ(held, (std::vector<bool>{true, true, false, false}));
}

TEST_F(AnimationInputDemoTest, TriggerActionFiresTheTrigger) {
    Frame({InputEvent::KeyDown(Key::T)});
    EXPECT_TRUE(TakeTrigger());
    Frame({InputEvent::KeyUp(Key::T)});
    EXPECT_FALSE(TakeTrigger());
    EXPECT_FALSE(demo->sequenceAnimator->GetBool(AnimationInputDemo::kSequenceBoolName));
}

// Seconds since the press add up to about 0.55, 0.65, 1.35, 1.6 and 2.0. The bool therefore turns
// on between the first two looks, and the rise of 100 begins after 1.35 and has ended by 2.0.
TEST_F(AnimationInputDemoTest, SequenceTriggersThenOpensThenRaisesTheTarget) {
    Frame({InputEvent::KeyDown(Key::S)});
    EXPECT_TRUE(TakeTrigger());
    world.StepSeconds(0.55);
    EXPECT_FALSE(demo->sequenceAnimator->GetBool(AnimationInputDemo::kSequenceBoolName));
    world.StepSeconds(0.1);
    EXPECT_TRUE(demo->sequenceAnimator->GetBool(AnimationInputDemo::kSequenceBoolName));
    world.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(TargetHeight(), 2);
    world.StepSeconds(0.25);
    EXPECT_GT(TargetHeight(), 2);
    EXPECT_LT(TargetHeight(), 102);
    world.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(TargetHeight(), 102);
    EXPECT_EQ(target->transform().localPosition().x, 1);
    // The trigger was taken right after the press, so this shows that the later steps of the
    // sequence don't fire it again.
    EXPECT_FALSE(TakeTrigger());
}

TEST_F(AnimationInputDemoTest, SecondPressStartsASecondSequence) {
    Frame({InputEvent::KeyDown(Key::S)});
    // The key has to go up first, or the next key down would not be a new press.
    Frame({InputEvent::KeyUp(Key::S)});
    world.StepSeconds(0.7);
    Frame({InputEvent::KeyDown(Key::S)});
    world.StepSeconds(3);
    // The second press comes at about 0.7 seconds, before the first sequence has moved the target,
    // so the two overlap. Both rises must still count: 2 + 100 + 100 = 202.
    EXPECT_FLOAT_EQ(TargetHeight(), 202);
}

TEST_F(AnimationInputDemoTest, DestroyedDemoNoLongerListensButLeavesTheActionsOn) {
    engine::Object::DestroyImmediate(demo.get());
    Frame({InputEvent::KeyDown(Key::T), InputEvent::KeyDown(Key::S)});
    // Two seconds is long enough for a whole sequence, so a listener left behind would have moved
    // the target by now.
    world.StepSeconds(2);
    EXPECT_FALSE(TakeTrigger());
    EXPECT_FLOAT_EQ(TargetHeight(), 2);
    // The actions belong to the asset, which other users may share, so the demo's end must not
    // disable them.
    EXPECT_TRUE(asset->FindAction("Demo/Trigger")->enabled());
}

}  // namespace
