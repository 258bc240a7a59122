/*
 * Checks four small helpers: a clock with input and animation, a log of timed attempts, a lookup
 * from one component to another, and an action that ends a movement state. Time comes from fixed
 * frames, so the expected seconds follow from the number of steps. The clock and the state action
 * get fixtures that build their object tree while it is inactive; the mapper needs only a single
 * object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/actions/InputActionAsset.h"
#include "platform/input/actions/InputActionReference.h"
#include "platform/input/events/InputEvent.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "src/gameplay/utilities/data/ComponentMapper.h"
#include "src/gameplay/utilities/scene/StateStopAction.h"
#include "src/gameplay/utilities/timing/ElapsedClock.h"
#include "src/gameplay/utilities/timing/TaskAttemptLog.h"
#include "src/player/states/movement/GroundMoveState.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::Ref;

// The map and action names matter: the fixture looks the actions up as "Clock/Hold" and
// "Clock/Press", and the tests press the H and E keys bound here.
constexpr const char* kElapsedClockActionsJson = R"({"maps": [{"name": "Clock", "actions": [
    {"name": "Hold", "type": "Button", "bindings": ["<Keyboard>/h"]},
    {"name": "Press", "type": "Button", "bindings": ["<Keyboard>/e"]}]}]})";
// The "Held" parameter has to exist as a Bool, because the test reads the clock's held flag back
// from the animator.
constexpr const char* kElapsedClockController = R"({"parameters": [{"name": "Held", "type": "Bool"}],
    "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}]}]})";

// A clock with both actions, a target to turn and an animator; frames of 0.25 s.
class ElapsedClockTest : public testing::Test {
protected:
    ElapsedClockTest() {
        auto object = GameObject::Create("Clock");
        // Kept inactive until the actions, target and animator are assigned, so that the clock is
        // first enabled with everything in place.
        object->SetActive(false);
        clock_ = object->AddComponent<ElapsedClock>();
        clock_->holdAction =
            engine::InputActionProperty(engine::InputActionReference::Create(actions_, "Clock/Hold"));
        clock_->pressAction =
            engine::InputActionProperty(engine::InputActionReference::Create(actions_, "Clock/Press"));
        clock_->target = &GameObject::Create("Hand")->transform();
        clock_->animator = object->AddComponent<engine::Animator>();
        clock_->animator->SetRuntimeAnimatorController(controller_);
        object->SetActive(true);
    }
    // Queued input is handled during a frame, so one step follows each event; that step also moves
    // the clock on by 0.25 s.
    void Key(engine::InputEvent event) {
        engine::InputSystem::QueueEvent(event);
        world_.Step();
    }

    test::FreshInput input_;
    test::EngineWorld world_{0.25};
    // Initialized before the constructor body runs, which needs the parsed asset to make its
    // action references. The same holds for the controller below.
    std::shared_ptr<engine::InputActionAsset> actions_ =
        engine::InputActionAsset::Parse(kElapsedClockActionsJson, "clock");
    std::shared_ptr<engine::AnimatorController> controller_ =
        engine::AnimatorController::Parse(kElapsedClockController, "clock");
    Ref<ElapsedClock> clock_;
};

TEST_F(ElapsedClockTest, RunsFromTwoMinutesTwelveOnEveryEnabling) {
    world_.Step();
    // The clock starts at 132 s, which is 2:12, and the first frame adds 0.25 s.
    EXPECT_FLOAT_EQ(clock_->elapsed(), 132.25f);
    EXPECT_EQ(clock_->clockText(), "02:12");
    // 191 frames add 47.75 s to 132.25 s, which makes exactly 180 s.
    world_.Step(191);  // 180.0 s
    EXPECT_EQ(clock_->clockText(), "03:00");
    world_.Step();
    // At 180.25 s the text is unchanged, since the fraction of a second is cut off.
    EXPECT_EQ(clock_->clockText(), "03:00");
    clock_->gameObject().SetActive(false);
    // Enabling again starts from 132 s and not from the time reached before; one frame later the
    // text is 02:12 again.
    clock_->gameObject().SetActive(true);
    world_.Step();
    EXPECT_EQ(clock_->clockText(), "02:12");
}

TEST_F(ElapsedClockTest, FormatsWholeMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 59.9 s shows that seconds are cut off, not rounded up to a minute, and 6000 s that minutes
    // run past 99 without wrapping into hours.
    for (const Case& shown : std::vector<Case>{
             {0.0f, "00:00"}, {59.9f, "00:59"}, {60.0f, "01:00"}, {132.0f, "02:12"}, {6000.0f, "100:00"}})
        EXPECT_EQ(ElapsedClock::Format(shown.seconds), shown.text) << shown.seconds;
}

TEST_F(ElapsedClockTest, TheHeldFlagFollowsTheHoldKeyAndAPressTurnsTheTargetInHalfASecond) {
    Key(engine::InputEvent::KeyDown(engine::Key::H));
    EXPECT_TRUE(clock_->animator->GetBool(ElapsedClock::kHeldParameter));
    Key(engine::InputEvent::KeyUp(engine::Key::H));
    EXPECT_FALSE(clock_->animator->GetBool(ElapsedClock::kHeldParameter));

    Key(engine::InputEvent::KeyDown(engine::Key::E));
    // The turn takes 0.5 s, which is these two frames of 0.25 s after the one that handled the
    // press.
    world_.Step(2);
    EXPECT_LT(engine::Quaternion::Angle(clock_->target->localRotation(), ElapsedClock::kTurnedRotation),
              0.01f);
}

// Frames of 0.25 s.
class TaskAttemptLogTest : public testing::Test {
protected:
    test::EngineWorld world_{0.25};
};

TEST_F(TaskAttemptLogTest, EntriesCountUpAndTimeTheGapSinceTheLastOne) {
    auto log = GameObject::Create("Attempts")->AddComponent<TaskAttemptLog>();
    // Four frames make the 1.0 s that the first entry reports, as there is no earlier entry to
    // measure from. The two frames before the second entry give 0.5 s.
    world_.Step(4);
    log->LogPrimary();
    world_.Step(2);
    log->LogSecondary();
    world_.Step();
    const auto& items = log->record().items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].first, 1);
    EXPECT_EQ(items[0].second, TaskAttemptLog::kPrimaryKind);
    EXPECT_FLOAT_EQ(items[0].value.get<float>(), 1.0f);
    EXPECT_EQ(items[1].first, 2);
    EXPECT_EQ(items[1].second, TaskAttemptLog::kSecondaryKind);
    EXPECT_FLOAT_EQ(items[1].value.get<float>(), 0.5f);
    // Seven frames in all, 7 x 0.25 = 1.75 s; the total runs on across entries, while the time
    // since the last entry starts again and holds just the final frame.
    EXPECT_FLOAT_EQ(log->totalTime(), 1.75f);
    EXPECT_FLOAT_EQ(log->sinceLastEntry(), 0.25f);
}

TEST(ComponentMapperTest, UnsetLookupsMapAComponentToItselfAndSetOnesToTheirResult) {
    test::EngineWorld world;
    auto crate = GameObject::Create("Crate");
    auto box = crate->AddComponent<engine::BoxCollider>();
    auto mapper = crate->AddComponent<ComponentMapper>();
    EXPECT_EQ(mapper->MapFirst(*box), box);
    EXPECT_EQ(mapper->MapSecond(*box), box);
    // Only the second lookup is set, so the first one must go on returning the component it was
    // given.
    mapper->second = [](GameObject& object) -> Ref<engine::Component> {
        return object.GetComponent<ComponentMapper>();
    };
    EXPECT_EQ(mapper->MapFirst(*box), box);
    EXPECT_EQ(mapper->MapSecond(*box), mapper);
}

// A player state object with a ground movement state (switched off, so that only its state flags are
// in play), and a hand two levels below it; frames of 0.05 s.
class StateStopActionTest : public testing::Test {
protected:
    StateStopActionTest() {
        auto owner = GameObject::Create("States");
        owner->SetActive(false);
        ground_ = owner->AddComponent<GroundMoveState>();
        auto arm = GameObject::Create("Arm");
        // The order is States, Arm, Hand, so two steps up from the hand lead to the object with
        // the state.
        arm->transform().SetParent(&owner->transform());
        hand_ = GameObject::Create("Hand");
        hand_->transform().SetParent(&arm->transform());
        world_.Step();
        ground_->SetIsActive(true);
        // The guard counts from this time stamp. Setting it to the current time makes the state
        // look freshly started.
        ground_->SetActivatedAt(engine::Time::time());
    }

    test::EngineWorld world_{0.05};
    Ref<GroundMoveState> ground_;
    Ref<GameObject> hand_;
    StateStopAction action_;
};

TEST_F(StateStopActionTest, EndsTheGroundMovementTwoLevelsUpOnlyAfterItsGuard) {
    // No time has passed since the activation, so the guard refuses this call and the state stays
    // active.
    action_.Apply(*hand_, 0);
    EXPECT_TRUE(ground_->isActive());
    // Three frames of 0.05 s are enough to pass the guard, and the same call now ends the state.
    world_.StepSeconds(0.15);
    action_.Apply(*hand_, 0);
    EXPECT_FALSE(ground_->isActive());
}

TEST_F(StateStopActionTest, AnObjectWithoutTheStateTwoLevelsUpChangesNothing) {
    // Waits out the guard first, so that the state survives only because the action does not find
    // it from these objects.
    world_.StepSeconds(0.15);
    action_.Apply(hand_->transform().parent()->gameObject(), 0);  // one level below: the state is above
    // Has no parent at all, so the walk upwards must cope with a missing level.
    action_.Apply(*GameObject::Create("Lone"), 0);
    EXPECT_TRUE(ground_->isActive());
}

TEST_F(StateStopActionTest, TheValueIsTheContextsInteger) {
    EXPECT_EQ(action_.GetValue(7), 7);
}

}  // namespace
}  // namespace brenloch
