/*
 * Drives an Animator through an engine world that advances 0.125 seconds a step, and checks the
 * resulting state, time, transitions and events. The main fixture puts a recorder and an animator
 * on one object; its tests set parameters or call Play and CrossFade, step the world, then read
 * the state info and the recorded calls. Expected times are counted in whole frames. A second
 * fixture creates crowds of animators with unreceived events to check the limits on logging and on
 * events per frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorLayerPlayer.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "tests/support/EngineWorld.h"

using namespace engine;

namespace {

// Receives the animation events of the test controller.
class EventRecorder : public MonoBehaviour {
public:
    ENGINE_REFLECTED(EventRecorder);
    void Step() { calls.push_back("Step"); }
    void Hit(int strength) { calls.push_back("Hit " + std::to_string(strength)); }
    // The call is recorded first because destroying the object takes this component with it, after
    // which its members must not be touched.
    void Vanish() {
        calls.push_back("Vanish");
        Object::DestroyImmediate(gameObject());
    }

    std::vector<std::string> calls;
};

// Animation events name their method as text, so the names registered here must match the function
// entries in the controllers' JSON.
void EventRecorder::Reflect(TypeBuilder<EventRecorder>& type) {
    type.Method("Step", &EventRecorder::Step)
        .Method("Hit", &EventRecorder::Hit)
        .Method("Vanish", &EventRecorder::Vanish);
}
ENGINE_REFLECTION(EventRecorder);

// Reads the animator's state in LateUpdate, as a camera that follows an animated object does.
class LateStateReader : public MonoBehaviour {
public:
    void LateUpdate() override {
        seen.push_back(
            gameObject().GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime());
    }

    std::vector<float> seen;
};

// Playback starts in Idle, the first state, as no defaultState is given. A duration of 0 makes a
// switch complete within one frame, where an omitted one would blend for 0.25 seconds. The Jump
// trigger appears on both Idle to Jump and Jump to Land, which shows whether one trigger can drive
// two transitions.
constexpr const char* kController = R"({
  "parameters": [
    { "name": "Speed", "type": "Float" },
    { "name": "Count", "type": "Int" },
    { "name": "Armed", "type": "Bool" },
    { "name": "Jump", "type": "Trigger" }
  ],
  "layers": [ {
    "name": "Base Layer",
    "states": [
      { "name": "Idle", "length": 1.0, "loop": true, "events": [ { "time": 0.5, "function": "Step" } ] },
      { "name": "Jump", "length": 1.0, "events": [ { "time": 0.0, "function": "Hit", "argument": 7 } ] },
      { "name": "Land", "length": 0.5, "events": [ { "time": 1.0, "function": "Step" } ] },
      { "name": "Wave", "length": 2.0, "loop": true, "speed": 2.0 },
      { "name": "Poof", "length": 1.0, "events": [ { "time": 0.0, "function": "Vanish" }, { "time": 0.0, "function": "Step" } ] }
    ],
    "transitions": [
      { "anyState": true, "to": "Land", "duration": 0, "conditions": [ { "parameter": "Count", "mode": "Equals", "threshold": 5 } ] },
      { "from": "Idle", "to": "Jump", "duration": 0, "conditions": [ { "parameter": "Jump", "mode": "If" } ] },
      { "from": "Idle", "to": "Wave", "duration": 0, "exitTime": 0.5, "conditions": [ { "parameter": "Armed", "mode": "If" } ] },
      { "from": "Jump", "to": "Land", "duration": 0, "conditions": [ { "parameter": "Jump", "mode": "If" } ] },
      { "from": "Jump", "to": "Idle", "exitTime": 0.75, "duration": 0.25 }
    ] } ]
})";

// A power of two, so sums of frames are exact in floating point and tests can land precisely on
// times such as 0.5 or 0.75.
constexpr float kFrame = 0.125f;

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        object_ = GameObject::Create("Hero");
        recorder_ = object_->AddComponent<EventRecorder>();
        animator_ = object_->AddComponent<Animator>();
        animator_->SetRuntimeAnimatorController(AnimatorController::Parse(kController, "hero.json"));
    }

    std::string Current() const {
        for (const char* name : {"Idle", "Jump", "Land", "Wave", "Poof"}) {
            if (animator_->GetCurrentAnimatorStateInfo(0).IsName(name))
                return name;
        }
        return "?";
    }
    // Lookup of a name before :: ignores functions, so Time::SetTimeScale in the tests still means
    // the engine's class and not this method.
    float Time() const { return animator_->GetCurrentAnimatorStateInfo(0).normalizedTime(); }

    // Declared first so that it exists before the constructor creates the object, and is destroyed
    // after the references below.
    brenloch::test::EngineWorld world_{kFrame};
    Ref<GameObject> object_;
    Ref<EventRecorder> recorder_;
    Ref<Animator> animator_;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndPlaysOnEachFrameOnScaledTime) {
    EXPECT_EQ(Current(), "Idle");
    world_.Step(3);
    EXPECT_FLOAT_EQ(Time(), 3 * kFrame);

    Time::SetTimeScale(0.0f);
    world_.Step(2);
    EXPECT_FLOAT_EQ(Time(), 3 * kFrame);
    Time::SetTimeScale(1.0f);

    // At half speed two frames add 2 * 0.125 * 0.5 = 0.125, one frame's worth, which takes the
    // time from 0.375 to 0.5.
    animator_->SetSpeed(0.5f);
    world_.Step(2);
    EXPECT_FLOAT_EQ(Time(), 4 * kFrame);
}

TEST_F(AnimatorTest, AnimatorsAreEvaluatedBeforeLateUpdateSoItReadsTheStateOfThisFrame) {
    const auto reader = object_->AddComponent<LateStateReader>();
    world_.Step(2);
    EXPECT_THAT(reader->seen, testing::ElementsAre(testing::FloatEq(kFrame), testing::FloatEq(2 * kFrame)));
}

TEST_F(AnimatorTest, StateInfoDescribesTheState) {
    animator_->Play("Wave");
    // Wave is two seconds long and plays at speed 2, so a frame adds 0.125 * 2 / 2 = 0.125 to the
    // normalized time.
    world_.Step(2);
    const AnimatorStateInfo info = animator_->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Wave"));
    EXPECT_TRUE(info.IsName("Base Layer.Wave"));
    EXPECT_FALSE(info.IsName("Idle"));
    EXPECT_EQ(info.shortNameHash(), Animator::StringToHash("Wave"));
    EXPECT_EQ(info.fullPathHash(), Animator::StringToHash("Base Layer.Wave"));
    EXPECT_TRUE(info.loop());
    EXPECT_FLOAT_EQ(info.speed(), 2.0f);
    EXPECT_FLOAT_EQ(info.length(), 1.0f) << "two seconds of clip at double speed";
    EXPECT_FLOAT_EQ(info.normalizedTime(), 2 * kFrame);
    EXPECT_TRUE(animator_->HasState(0, Animator::StringToHash("Land")));
    EXPECT_TRUE(animator_->HasState(0, Animator::StringToHash("Base Layer.Land")));
    EXPECT_FALSE(animator_->HasState(0, Animator::StringToHash("Swim")));
}

TEST_F(AnimatorTest, NormalizedTimeKeepsGrowingPastTheEnd) {
    animator_->Play("Land");
    // Twelve frames are 1.5 seconds, so the half-second clip reads 3.0. Land does not loop, yet
    // its time is not clamped to 1.
    world_.Step(12);
    EXPECT_FLOAT_EQ(Time(), 12 * kFrame / 0.5f);
    EXPECT_EQ(Current(), "Land");
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByTheOneTransitionThatTakesIt) {
    animator_->SetTrigger("Jump");
    EXPECT_TRUE(animator_->GetBool("Jump"));
    world_.Step();
    EXPECT_EQ(Current(), "Jump");
    EXPECT_FALSE(animator_->GetBool("Jump")) << "the transition used the trigger up";
    world_.Step(2);
    EXPECT_EQ(Current(), "Jump") << "Jump -> Land on the same trigger must not follow";

    // A trigger nothing uses stays set until a transition takes it.
    world_.Step(4);
    // The first step entered Jump at 0 and the six since then bring it to 0.75, where the blend to
    // Idle starts. It ends two frames later, and only the frame after that can take Idle to Jump.
    ASSERT_TRUE(animator_->IsInTransition(0));
    animator_->SetTrigger("Jump");
    world_.Step(2);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_TRUE(animator_->GetBool("Jump")) << "no transition is chosen while one runs";
    world_.Step();
    EXPECT_EQ(Current(), "Jump");
    EXPECT_FALSE(animator_->GetBool("Jump"));
}

TEST_F(AnimatorTest, AResetTriggerTakesNoTransition) {
    animator_->SetTrigger(Animator::StringToHash("Jump"));
    animator_->ResetTrigger("Jump");
    world_.Step(3);
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirst) {
    // Both conditions hold in the same frame, so the outcome shows which transitions are tried
    // first. Unlike a trigger, Count keeps its value when a transition has used it.
    animator_->SetInteger("Count", 5);
    animator_->SetTrigger("Jump");
    world_.Step();
    EXPECT_EQ(Current(), "Land");
    EXPECT_TRUE(animator_->GetBool("Jump")) << "the Idle -> Jump transition was not taken";
    EXPECT_EQ(animator_->GetInteger("Count"), 5);
}

TEST_F(AnimatorTest, DampedFloatsFollowSmoothDamp) {
    // The test carries its own velocity, which SmoothDamp updates by reference, and repeats the
    // animator's call with the same target, smoothing time and delta. Matching in each frame
    // requires the animator to keep its velocity between calls.
    float expected = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        animator_->SetFloat("Speed", 1.0f, 0.2f, kFrame);
        expected =
            Mathf::SmoothDamp(expected, 1.0f, velocity, 0.2f, std::numeric_limits<float>::infinity(), kFrame);
        ASSERT_FLOAT_EQ(animator_->GetFloat("Speed"), expected) << "frame " << frame;
        world_.Step();
    }
    EXPECT_GT(animator_->GetFloat("Speed"), 0.99f);

    // A plain set jumps there and forgets the speed of the damping.
    animator_->SetFloat(Animator::StringToHash("Speed"), 0.0f);
    EXPECT_EQ(animator_->GetFloat("Speed"), 0.0f);
    velocity = 0.0f;
    expected = Mathf::SmoothDamp(0.0f, -2.0f, velocity, 0.5f, std::numeric_limits<float>::infinity(), kFrame);
    animator_->SetFloat(Animator::StringToHash("Speed"), -2.0f, 0.5f, kFrame);
    EXPECT_FLOAT_EQ(animator_->GetFloat("Speed"), expected);
    EXPECT_GT(expected, -2.0f);
}

TEST_F(AnimatorTest, ExitTimeTransitionsStartWhenPlaybackPassesTheExitTime) {
    animator_->Play("Jump");
    // Five frames reach 0.625, and the sixth lands exactly on 0.75, which already counts as
    // passing the exit time.
    world_.Step(5);
    EXPECT_FLOAT_EQ(Time(), 0.625f);
    EXPECT_FALSE(animator_->IsInTransition(0));
    world_.Step();
    ASSERT_TRUE(animator_->IsInTransition(0)) << "0.75 reached in this frame's update";
    EXPECT_EQ(Current(), "Jump");
    EXPECT_TRUE(animator_->GetNextAnimatorStateInfo(0).IsName("Idle"));
    // Jump stays the current state until the blend ends. Idle plays from 0 meanwhile, so when it
    // takes over after two frames it is already at 0.25.
    world_.Step();
    EXPECT_TRUE(animator_->IsInTransition(0));
    world_.Step();
    EXPECT_FALSE(animator_->IsInTransition(0)) << "a fixed 0.25 s blend";
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FLOAT_EQ(Time(), 2 * kFrame);
}

TEST_F(AnimatorTest, LoopingExitTimesWaitForTheNextPassWhenTheConditionComesLate) {
    world_.Step(5);
    EXPECT_FLOAT_EQ(Time(), 0.625f);
    animator_->SetBool("Armed", true);
    // Playback had passed 0.5 before Armed was set. From 0.625, six frames reach 1.375 and the
    // seventh reaches 1.5, the same point of the second pass.
    world_.Step(6);
    EXPECT_EQ(Current(), "Idle");
    world_.Step();
    EXPECT_EQ(Current(), "Wave") << "taken when the second pass reached 0.5";
}

TEST_F(AnimatorTest, CrossFadeBlendsOverAFractionOfTheCurrentStateLength) {
    animator_->Play("Wave");
    animator_->CrossFade("Idle", 0.25f);  // 0.25 of Wave's two seconds
    // The fade lasts 0.25 * 2 = 0.5 seconds, or four frames. It is measured on the clip's two
    // seconds, not on the one second that length() reports at double speed, which would end it
    // after two frames.
    world_.Step(3);
    ASSERT_TRUE(animator_->IsInTransition(0));
    EXPECT_EQ(Current(), "Wave");
    EXPECT_FLOAT_EQ(animator_->GetNextAnimatorStateInfo(0).normalizedTime(), 3 * kFrame);
    world_.Step();
    EXPECT_FALSE(animator_->IsInTransition(0));
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FLOAT_EQ(Time(), 0.5f);
    EXPECT_EQ(recorder_->calls, std::vector<std::string>{"Step"})
        << "events of the destination play in the blend";
}

TEST_F(AnimatorTest, CrossFadeInFixedTimeTakesSeconds) {
    // The last argument is an offset in seconds. Land starts at 0.25 / 0.5 = 0.5, and the two
    // blend frames add another 0.25 / 0.5, which gives 1.0.
    animator_->CrossFadeInFixedTime("Land", 0.25f, 0, 0.25f);
    EXPECT_FLOAT_EQ(animator_->GetNextAnimatorStateInfo(0).normalizedTime(), 0.5f)
        << "0.25 s into a 0.5 s clip";
    world_.Step();
    EXPECT_TRUE(animator_->IsInTransition(0));
    world_.Step();
    EXPECT_FALSE(animator_->IsInTransition(0));
    EXPECT_EQ(Current(), "Land");
    EXPECT_FLOAT_EQ(Time(), 1.0f);

    // Here the last argument is a normalized offset, not seconds.
    animator_->CrossFade("Idle", 0.0f, 0, 0.5f);
    EXPECT_FALSE(animator_->IsInTransition(0)) << "no blend time: at once";
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FLOAT_EQ(Time(), 0.5f);
}

TEST_F(AnimatorTest, PlayRestartsOnlyWithANormalizedTime) {
    world_.Step(3);
    animator_->Play("Idle");
    EXPECT_FLOAT_EQ(Time(), 3 * kFrame) << "already playing: goes on";
    animator_->Play("Idle", 0, 0.0f);
    EXPECT_FLOAT_EQ(Time(), 0.0f);
    animator_->Play(Animator::StringToHash("Wave"), -1, 0.25f);
    EXPECT_EQ(Current(), "Wave");
    EXPECT_FLOAT_EQ(Time(), 0.25f);
}

TEST_F(AnimatorTest, LoopEventsFireOncePerPass) {
    world_.Step(4);
    EXPECT_EQ(recorder_->calls.size(), 1u) << "fires in the frame that reaches 0.5";
    world_.Step(20);
    EXPECT_EQ(recorder_->calls.size(), 3u) << "0.5, 1.5 and 2.5";

    recorder_->calls.clear();
    // Playback stands at 3.0 after 24 frames, and this single update takes it to 6.0.
    animator_->Update(3.0f);
    EXPECT_EQ(recorder_->calls.size(), 3u) << "one long update still passes 3.5, 4.5 and 5.5";

    recorder_->calls.clear();
    animator_->Play("Idle", 0, 0.875f);
    // From 0.875 six frames lead to 1.625, so only the event at 1.5 is passed.
    world_.Step(6);
    EXPECT_EQ(recorder_->calls.size(), 1u) << "across the wrap to the next pass";
}

// Loops far shorter than a frame: a clip of 1e-10 seconds, or one played 6e10 times as fast.
constexpr const char* kFastLoops = R"({
  "layers": [ {
    "name": "Base Layer",
    "states": [
      { "name": "Flicker", "length": 1e-10, "loop": true, "events": [ { "time": 0.5, "function": "Step" } ] },
      { "name": "Rush", "length": 1.0, "speed": 6e10, "loop": true, "events": [ { "time": 0.5, "function": "Step" } ] }
    ] } ]
})";

class AnimatorFastLoopTest : public AnimatorTest, public testing::WithParamInterface<const char*> {};

TEST_P(AnimatorFastLoopTest, FiresTheEventsOfItsLastPassesOnlyInEachFrame) {
    animator_->SetRuntimeAnimatorController(AnimatorController::Parse(kFastLoops, "fast.json"));
    animator_->Play(GetParam());

    for (int frame = 0; frame < 3; ++frame) {
        recorder_->calls.clear();
        world_.Step();
        // A frame covers 0.125 / 1e-10 = 1.25 billion passes of Flicker and 7.5 billion of Rush,
        // far too many to fire one by one. Each pass has one event, so the number of calls equals
        // the number of passes that fired.
        EXPECT_GE(recorder_->calls.size(), 1u) << "frame " << frame;
        EXPECT_LE(recorder_->calls.size(), static_cast<std::size_t>(AnimatorLayerPlayer::kMaxEventPasses))
            << "frame " << frame;
    }
    EXPECT_GT(Time(), 1e9f) << "the playback itself keeps its pace";
}

INSTANTIATE_TEST_SUITE_P(States, AnimatorFastLoopTest, testing::Values("Flicker", "Rush"));

TEST_F(AnimatorTest, EventsOfClipsThatDoNotLoopFireOnce) {
    animator_->Play("Land");
    // Sixteen frames are four times Land's length, so an event that fired again per length would
    // be recorded four times.
    world_.Step(16);
    EXPECT_EQ(recorder_->calls, std::vector<std::string>{"Step"}) << "at the clip's end, once";

    recorder_->calls.clear();
    animator_->Play("Jump");
    world_.Step();
    EXPECT_EQ(recorder_->calls, std::vector<std::string>{"Hit 7"})
        << "an event at 0 fires as the state starts";
}

TEST_F(AnimatorTest, EventsReachEveryComponentWithTheMethod) {
    auto second = object_->AddComponent<EventRecorder>();
    // FireEvent delivers directly, without any playback. Both recorders sit on the same object and
    // are found by the method name.
    animator_->FireEvent({0.0f, "Hit", 3});
    EXPECT_EQ(recorder_->calls, std::vector<std::string>{"Hit 3"});
    EXPECT_EQ(second->calls, std::vector<std::string>{"Hit 3"});

    LogCapture capture;
    animator_->FireEvent({0.0f, "Nobody", {}});
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "'Nobody' has no receiver"));
}

TEST_F(AnimatorTest, AnEventThatDestroysTheObjectEndsTheUpdate) {
    animator_->Play("Poof");
    // Vanish destroys the object in the middle of the animator's own update, with a Step event
    // still due at the same time. The second world step checks that nothing goes on updating the
    // destroyed animator.
    world_.Step();
    EXPECT_FALSE(object_);
    world_.Step();
}

TEST_F(AnimatorTest, ADisabledAnimatorStandsStillAndStartsOverWhenEnabled) {
    world_.Step(2);
    animator_->SetBool("Armed", true);
    animator_->SetEnabled(false);
    world_.Step(2);
    // Disabling drops both the playback position, which was 0.25, and the parameter values.
    EXPECT_FLOAT_EQ(Time(), 0.0f);
    EXPECT_FALSE(animator_->GetBool("Armed"));
    animator_->SetEnabled(true);
    world_.Step();
    EXPECT_FLOAT_EQ(Time(), kFrame);

    // With this flag set, the two inactive frames neither advance nor reset the time. It is read
    // before another step, so it still equals one frame.
    animator_->SetKeepAnimatorStateOnDisable(true);
    object_->SetActive(false);
    world_.Step(2);
    object_->SetActive(true);
    EXPECT_FLOAT_EQ(Time(), kFrame);
}

TEST_F(AnimatorTest, UnknownParametersStatesAndLayersAreReportedNotFatal) {
    LogCapture capture;
    animator_->SetFloat("Nope", 1.0f);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Parameter 'Nope' does not exist"));
    animator_->SetTrigger(1234);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "with hash 1234"));
    // Values are not converted between types: the call is refused and Speed keeps its 0.
    animator_->SetInteger("Speed", 2);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'Speed' is of type Float, not Int"));
    EXPECT_EQ(animator_->GetFloat("Speed"), 0.0f);

    animator_->Play("Swim");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "state 'Swim' could not be found"));
    animator_->CrossFadeInFixedTime("Swim", 0.2f, 0);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FALSE(animator_->IsInTransition(0));

    EXPECT_FALSE(animator_->GetCurrentAnimatorStateInfo(4).IsName("Idle"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no layer 4"));

    animator_->SetRuntimeAnimatorController(nullptr);
    animator_->SetBool("Armed", true);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no controller"));
    world_.Step();
    // The capture has run since the start of the test, so this shows that the misuses above are
    // warnings and not errors.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

// Animators whose looping state is far shorter than a frame, with events nobody receives.
class AnimatorCrowdTest : public testing::Test {
protected:
    static constexpr int kEventsPerPass = 50;

    // Writes 50 events at time 0.5, each with its own function name, so that the log can tell
    // repeats of one name from different names. A clip of 1e-9 seconds loops 125 million times in
    // a frame.
    static std::string ShortLoop() {
        std::string events = "[";
        for (int i = 0; i < kEventsPerPass; ++i)
            events += std::string(i > 0 ? "," : "") + R"({"time":0.5,"function":"Unheard)" +
                      std::to_string(i) + R"("})";
        return R"({"layers":[{"name":"Base","states":[{"name":"Blink","length":1e-9,"loop":true,"events":)" +
               events + "]}]}]}";
    }

    void AddAnimators(int count) {
        const auto controller = AnimatorController::Parse(ShortLoop(), "blink.json");
        for (int i = 0; i < count; ++i)
            GameObject::Create("Blinker")->AddComponent<Animator>()->SetRuntimeAnimatorController(controller);
    }

    brenloch::test::EngineWorld world_{kFrame};
};

TEST_F(AnimatorCrowdTest, EachUnreceivedEventIsLoggedOnceHoweverManyFramesAndAnimatorsRepeatIt) {
    AddAnimators(3);
    world_.Step(5);
    // Three animators over five frames repeat the same 50 names, yet the total stays at one error
    // for each name.
    EXPECT_EQ(world_.log().Count(LogLevel::Error), static_cast<std::size_t>(kEventsPerPass));
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "'Unheard0' has no receiver on 'Blinker'"));
}

// 60 animators fire 50 events of up to four passes a frame: 12,000, past the bound.
TEST_F(AnimatorCrowdTest, AFrameFiresAtMostTheBoundOfEventsAndSaysSoOnce) {
    AddAnimators(60);
    world_.Step(3);
    // The 50 are the receiver errors, one for each name. The extra one is the message about the
    // bound, which the later frames do not repeat.
    EXPECT_EQ(world_.log().Count(LogLevel::Error), kEventsPerPass + 1u);
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "more than 10000 animation events in one frame"));
}

}  // namespace
