/*
 * Runs the tween, scale, grow and kill actions inside a state machine and checks what they leave
 * on transforms, canvas groups and images. A test puts actions into Start before the first step,
 * steps the simulated world by frames or seconds, then reads the values and the active state. The
 * state tells two results apart: Wait means that Start finished, Done means that a finish event
 * arrived. Tests that loop over cases call NewBox for each one, because a machine that has left
 * Start is used up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/Image.h"
#include "src/coding/CodingTypes.h"
#include "src/coding/actions/tweens/FadeCanvasGroupAction.h"
#include "src/coding/actions/tweens/FillImageAction.h"
#include "src/coding/actions/tweens/GrowObjectsAction.h"
#include "src/coding/actions/tweens/JumpToAction.h"
#include "src/coding/actions/tweens/KillImageTweensAction.h"
#include "src/coding/actions/tweens/KillTweensAction.h"
#include "src/coding/actions/tweens/ScaleObjectsAction.h"
#include "src/coding/actions/tweens/TweenMoveAction.h"
#include "src/coding/actions/tweens/TweenMoveYAction.h"
#include "src/coding/actions/tweens/TweenRotateAction.h"
#include "src/coding/actions/tweens/TweenScaleAction.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"

namespace {

using brenloch::test::ExpectNear;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// A machine on "Box" at 60 frames a second: "Start" holds the action under test and moves on to "Wait"
// when it finishes; the "done" event leads from "Wait" (or "Start") to "Done".
class TweenActionsTest : public testing::Test {
public:
    TweenActionsTest() : world(1.0 / 60.0) {
        brenloch::RegisterCodingTypes();
        NewBox();
    }

    // Replaces box, machine and start together, so that start points into the current machine.
    // Actions from Add and arrays from Objects belong to the machine they were made on.
    void NewBox() {
        box = GameObject::Create("Box");
        machine = box->AddComponent<engine::FsmComponent>();
        engine::Fsm& fsm = machine->fsm();
        // The pointer is kept while more states are added, here and in tests, so it relies on
        // AddState leaving earlier states in place.
        start = &fsm.AddState("Start");
        start->AddTransition(engine::Fsm::kFinished, "Wait");
        start->AddTransition("done", "Done");
        fsm.AddState("Wait").AddTransition("done", "Done");
        fsm.AddState("Done");
        fsm.SetStartState("Start");
    }

    // Returns the new action for the test to configure before the first step. The if constexpr
    // drops the assignment for types not derived from TweenStartAction, so those need no
    // finishEvent member.
    template <class Action>
    Action& Add() {
        auto& action = start->AddAction<Action>();
        if constexpr (std::is_base_of_v<brenloch::TweenStartAction, Action>)
            action.finishEvent.name = "done";
        return action;
    }
    std::string State() const { return machine->fsm().activeStateName(); }
    engine::FsmArray Objects(const std::vector<Ref<GameObject>>& objects) {
        machine->fsm().variables().AddArray("objects", engine::FsmKind::GameObject);
        engine::FsmArray array = machine->fsm().variables().GetArray("objects");
        array.SetValues({objects.begin(), objects.end()});
        return array;
    }

    brenloch::test::EngineWorld world;
    Ref<GameObject> box;
    Ref<engine::FsmComponent> machine;
    engine::FsmState* start = nullptr;
};

// The event is due 1 + 2 = 3 s after the start. One frame and 2.9 s make about 2.92 s, just short
// of it; another 0.15 s makes about 3.07 s, just past it.
TEST_F(TweenActionsTest, AMoveFinishesAtOnceAndItsEventArrivesAfterDelayAndDuration) {
    auto& move = Add<brenloch::TweenMoveAction>();
    move.to = Vector3(4.0f, 0.0f, 0.0f);
    move.delay = 1.0f;
    move.duration = 2.0f;
    world.Step();
    EXPECT_EQ(State(), "Wait");

    world.StepSeconds(2.9);
    EXPECT_EQ(State(), "Wait");
    world.StepSeconds(0.15);
    EXPECT_EQ(State(), "Done");
    ExpectNear(box->transform().position(), {4.0f, 0.0f, 0.0f});
}

TEST_F(TweenActionsTest, EachTransformTweenReachesItsEnd) {
    struct Row {
        const char* name;
        std::function<void(TweenActionsTest&)> add;
        std::function<Vector3(const engine::Transform&)> read;
        Vector3 expected;
    };
    // Each tween lasts 0.5 s and is read after 0.6 s, so the expected values are end values, not
    // points on the way. The jump is back at height 0 in spite of its jumpPower of 2.
    const std::vector<Row> rows = {
        {"move local",
         [](TweenActionsTest& test) {
             auto& move = test.Add<brenloch::TweenMoveAction>();
             move.to = Vector3(1.0f, 2.0f, 3.0f);
             move.local = true;
             move.duration = 0.5f;
         },
         [](const engine::Transform& t) { return t.localPosition(); },
         {1.0f, 2.0f, 3.0f}},
        {"move y",
         [](TweenActionsTest& test) {
             auto& move = test.Add<brenloch::TweenMoveYAction>();
             move.y = 5.0f;
             move.duration = 0.5f;
         },
         [](const engine::Transform& t) { return t.position(); },
         {0.0f, 5.0f, 0.0f}},
        {"rotate",
         [](TweenActionsTest& test) {
             auto& rotate = test.Add<brenloch::TweenRotateAction>();
             rotate.angles = Vector3(0.0f, 90.0f, 0.0f);
             rotate.duration = 0.5f;
         },
         [](const engine::Transform& t) { return t.eulerAngles(); },
         {0.0f, 90.0f, 0.0f}},
        {"scale",
         [](TweenActionsTest& test) {
             auto& scale = test.Add<brenloch::TweenScaleAction>();
             scale.scale = Vector3(2.0f, 3.0f, 4.0f);
             scale.duration = 0.5f;
         },
         [](const engine::Transform& t) { return t.localScale(); },
         {2.0f, 3.0f, 4.0f}},
        {"jump",
         [](TweenActionsTest& test) {
             auto& jump = test.Add<brenloch::JumpToAction>();
             jump.endPosition = Vector3(3.0f, 0.0f, 0.0f);
             jump.jumpPower = 2.0f;
             jump.jumpCount = 1;
             jump.duration = 0.5f;
         },
         [](const engine::Transform& t) { return t.position(); },
         {3.0f, 0.0f, 0.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new box starts from an unmoved transform and a Start state without the action of the
        // row before.
        NewBox();
        row.add(*this);
        world.StepSeconds(0.6);
        ExpectNear(row.read(box->transform()), row.expected, 1e-2f);
    }
}

// Both actions finish at once, so the machine is already in Wait when the tweens end at 0.5 s. One
// "done" is enough to reach Done, which has no transitions, so a second changes nothing.
TEST_F(TweenActionsTest, FadeAndFillReachTheirEndsAndSendTheirEvents) {
    auto group = box->AddComponent<engine::CanvasGroup>();
    auto image = box->AddComponent<engine::Image>();
    auto& fade = Add<brenloch::FadeCanvasGroupAction>();
    fade.endAlpha = 0.25f;
    fade.duration = 0.5f;
    auto& fill = Add<brenloch::FillImageAction>();
    fill.endFill = 0.75f;
    fill.duration = 0.5f;
    fill.ease = engine::Ease::Linear;
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.75f);
    EXPECT_EQ(State(), "Done");
}

// The fade runs on Box, which has no CanvasGroup, and the move has no target object. The extra
// second is ten times the 0.1 s duration, so an event still to come would have moved the machine
// to Done.
TEST_F(TweenActionsTest, WithoutATargetOrItsPartATweenFinishesAtOnceQuietlyAndNeverSendsItsEvent) {
    Add<brenloch::FadeCanvasGroupAction>().duration = 0.1f;
    auto& untargeted = Add<brenloch::TweenMoveAction>();
    untargeted.gameObject = engine::FsmOwnerDefault::Specify(engine::FsmGameObject::None());
    untargeted.duration = 0.1f;
    world.Step();
    EXPECT_EQ(State(), "Wait");
    world.StepSeconds(1.0);
    EXPECT_EQ(State(), "Wait");
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 0u);
}

// Kill is entered halfway through two tweens of 1 s. Its own "done" transition would reveal a
// finish event from a tween that survived, and the second stepped afterwards goes past the planned
// end, so a value still being driven would differ from the one read at the kill.
TEST_F(TweenActionsTest, KillingTheTweensStopsThemWithoutTheirEvent) {
    auto image = box->AddComponent<engine::Image>();
    image->SetFillAmount(0.0f);
    auto& fill = Add<brenloch::FillImageAction>();
    fill.endFill = 1.0f;
    fill.duration = 1.0f;
    auto& move = Add<brenloch::TweenMoveAction>();
    move.to = Vector3(10.0f, 0.0f, 0.0f);
    move.duration = 1.0f;
    engine::FsmState& kill = machine->fsm().AddState("Kill");
    kill.AddAction<brenloch::KillImageTweensAction>();
    kill.AddAction<brenloch::KillTweensAction>();
    kill.AddTransition("done", "Done");
    machine->fsm().FindState("Wait")->AddTransition("kill", "Kill");
    world.StepSeconds(0.5);
    machine->fsm().Event("kill");
    const float filled = image->fillAmount();
    const float moved = box->transform().position().x;
    world.StepSeconds(1.0);
    EXPECT_EQ(State(), "Kill");
    EXPECT_FLOAT_EQ(image->fillAmount(), filled);
    EXPECT_FLOAT_EQ(box->transform().position().x, moved);
}

// The first action's target is an empty reference, and the second runs on Box, which has no Image.
// A finished Start would have led to Wait within the three frames.
TEST_F(TweenActionsTest, KillingWithoutATargetOrImageLeavesTheStateUnfinished) {
    const engine::FsmOwnerDefault nobody =
        engine::FsmOwnerDefault::Specify(engine::FsmGameObject(Ref<GameObject>()));
    Add<brenloch::KillTweensAction>().gameObject = nobody;
    Add<brenloch::KillImageTweensAction>();
    world.Step(3);
    EXPECT_EQ(State(), "Start");
}

// The x scale doubles four times, twice in the first frame and once in each of the next two: 1, 2,
// 4, 8, 16. The null entry in the array has to be passed over.
TEST_F(TweenActionsTest, ScalingMultipliesActiveObjectsOnlyAndKeepsDoublingEveryFrame) {
    auto a = GameObject::Create("A");
    auto hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto& scale = Add<brenloch::ScaleObjectsAction>();
    scale.gameObjects = Objects({a, hidden, nullptr});
    scale.scale = Vector3(2.0f, 1.0f, 1.0f);
    scale.everyFrame = true;
    world.Step(3);  // the entry and an update in the first frame, an update in each later one
    ExpectNear(a->transform().localScale(), {16.0f, 1.0f, 1.0f});
    ExpectNear(hidden->transform().localScale(), {1.0f, 1.0f, 1.0f});
}

TEST_F(TweenActionsTest, ScalingWithoutMultiplySetsTheScaleOnceAlsoOnInactiveObjects) {
    auto hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto& scale = Add<brenloch::ScaleObjectsAction>();
    scale.gameObjects = Objects({hidden});
    scale.scale = Vector3(2.0f, 3.0f, 4.0f);
    scale.multiply = false;
    scale.activeOnly = false;
    world.Step(3);
    ExpectNear(hidden->transform().localScale(), {2.0f, 3.0f, 4.0f});
    EXPECT_EQ(State(), "Wait");
}

// The duration stays at the action's default, which 30 frames of 1/60 s put at 0.5 s. Growth is
// linear: index 14 is the 15th frame, 15/30 of the way, hence 0.5.
TEST_F(TweenActionsTest, GrowingReachesFullSizeAfterTheDurationAndFinishesInThatFrame) {
    auto a = GameObject::Create("A");
    a->transform().SetLocalScale(Vector3::zero());
    Add<brenloch::GrowObjectsAction>().gameObjects = Objects({a});
    std::vector<float> scales;
    int frames = 0;
    // The first pass runs whatever the state is, as the machine may not be in Start before it is
    // stepped. The limit of 100 ends the loop if the action does not finish.
    while ((frames == 0 || State() == "Start") && frames < 100) {
        world.Step();
        ++frames;
        scales.push_back(a->transform().localScale().x);
    }
    EXPECT_EQ(frames, 30);
    EXPECT_NEAR(scales[14], 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(scales.back(), 1.0f);
}

// A duration of 0 or less is no usable divisor for the elapsed time, so full size has to come
// without that ratio. The comparison is exact, and a NaN would fail it.
TEST_F(TweenActionsTest, GrowingForNoTimeGivesFullSizeOnTheFirstUpdateEvenInAZeroLengthFrame) {
    for (const float duration : {0.0f, -1.0f}) {
        // The second duration needs its own machine, since the first one's has already moved on to
        // Wait.
        NewBox();
        auto a = GameObject::Create("A");
        a->transform().SetLocalScale(Vector3::zero());
        auto& grow = Add<brenloch::GrowObjectsAction>();
        grow.gameObjects = Objects({a});
        grow.duration = duration;
        world.Step();
        world.StepFrameOf(0.0);
        EXPECT_EQ(a->transform().localScale(), Vector3::one()) << duration;
        EXPECT_EQ(State(), "Wait") << duration;
    }
}

TEST_F(TweenActionsTest, GrowingWithoutAnArrayFinishesAtOnce) {
    Add<brenloch::GrowObjectsAction>();
    world.Step();
    EXPECT_EQ(State(), "Wait");
}

}  // namespace
