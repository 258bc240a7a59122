/*
 * Checks the order of stages within a frame, how frame time becomes game time and fixed steps, and
 * how resets, application messages and the wall clock behave. Behaviours and stage hooks write
 * into one shared journal, so their relative order can be read from a single list. EngineWorld
 * advances the engine by its set frame length, 0.02 seconds in the fixture, or by a length given
 * to StepFrameOf.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/loop/Engine.h"
#include "platform/core/loop/Time.h"
#include "platform/core/loop/WallClock.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "tests/support/EngineWorld.h"

using engine::Engine;
using engine::FrameStage;
using engine::GameObject;
using engine::MonoBehaviour;
using engine::Time;
using testing::ElementsAre;

namespace {

// Lives outside the fixture so that behaviours, which the engine creates, can reach it; the
// fixture clears it for every test.
std::vector<std::string> journal;

class Stepper : public MonoBehaviour {
public:
    void FixedUpdate() override {
        journal.push_back("FixedUpdate");
        // Inside FixedUpdate deltaTime reads as the fixed step and in Update as the frame's delta,
        // so the two are kept in separate lists.
        fixedDeltas.push_back(Time::deltaTime());
    }
    void Update() override {
        journal.push_back("Update");
        frameDeltas.push_back(Time::deltaTime());
    }
    void LateUpdate() override { journal.push_back("LateUpdate"); }

    std::vector<float> fixedDeltas;
    std::vector<float> frameDeltas;
};

class FrameLoopTest : public testing::Test {
protected:
    FrameLoopTest() : world_(0.02) { journal.clear(); }

    void HookEveryStage() {
        const std::pair<FrameStage, const char*> stages[] = {
            {FrameStage::FrameStart, "frame start"},
            {FrameStage::Input, "input"},
            {FrameStage::FixedStep, "physics"},
            {FrameStage::Update, "after update"},
            {FrameStage::Coroutines, "coroutines"},
            {FrameStage::Tasks, "tasks"},
            {FrameStage::Tweens, "tweens"},
            {FrameStage::Animation, "animation"},
            {FrameStage::LateUpdate, "after late update"},
            {FrameStage::Destroy, "destroy"},
            {FrameStage::Render, "render"},
            {FrameStage::EndOfFrame, "end of frame"},
            {FrameStage::SceneActivation, "scene activation"}};
        for (const auto& [stage, name] : stages) {
            hooks_.push_back(Engine::Get().loop().AddStageHook(
                stage, [name = std::string(name)] { journal.push_back(name); }));
        }
    }
    // The destructor body runs before the members are destroyed, so the hooks leave the loop while
    // world_ is still alive.
    ~FrameLoopTest() override {
        for (int hook : hooks_)
            Engine::Get().loop().RemoveStageHook(hook);
    }

    brenloch::test::EngineWorld world_;
    std::vector<int> hooks_;
};

TEST_F(FrameLoopTest, StagesRunInOrder) {
    GameObject::Create("Stepper")->AddComponent<Stepper>();
    HookEveryStage();
    world_.Step();
    // A hook runs after the behaviours of its stage: "physics" follows FixedUpdate and "after
    // update" follows Update. The frame of 0.02 seconds holds exactly one fixed step, hence the
    // single FixedUpdate.
    EXPECT_THAT(journal,
                ElementsAre("frame start", "input", "FixedUpdate", "physics", "Update", "after update",
                            "coroutines", "tasks", "tweens", "animation", "LateUpdate", "after late update",
                            "destroy", "render", "end of frame", "scene activation"));
}

TEST_F(FrameLoopTest, RemovedHookNoLongerRuns) {
    int calls = 0;
    auto hook = Engine::Get().loop().AddStageHook(FrameStage::Input, [&] { ++calls; });
    world_.Step();
    Engine::Get().loop().RemoveStageHook(hook);
    world_.Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(FrameLoopTest, FixedStepsFollowTheAccumulatedGameTime) {
    auto stepper = GameObject::Create("Stepper")->AddComponent<Stepper>();
    world_.StepFrameOf(0.05);  // two whole fixed steps, 0.01 carried over
    world_.StepFrameOf(0.01);  // the carried part completes a third
    // Only 0.01 has gathered again, so this frame adds no fourth step.
    world_.StepFrameOf(0.01);
    EXPECT_EQ(stepper->fixedDeltas.size(), 3u);
    EXPECT_FLOAT_EQ(stepper->fixedDeltas.front(), 0.02f);
    EXPECT_THAT(stepper->frameDeltas, ElementsAre(0.05f, 0.01f, 0.01f));
}

TEST_F(FrameLoopTest, TimeScaleScalesGameTimeOnly) {
    Time::SetTimeScale(0.5f);
    world_.Step(10);
    // Ten frames of 0.02 give 0.2 seconds of unscaled time and, at half speed, 0.1 of game time.
    // Realtime and the frame count ignore the scale.
    EXPECT_NEAR(Time::time(), 0.1f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime(), 0.2f, 1e-5f);
    EXPECT_NEAR(Time::deltaTime(), 0.01f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.02f, 1e-6f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.2f, 1e-5f);
    EXPECT_EQ(Time::frameCount(), 10);
}

TEST_F(FrameLoopTest, LongFrameIsCappedInGameTime) {
    world_.StepFrameOf(5.0);
    EXPECT_NEAR(Time::deltaTime(), Time::kMaximumDeltaTime, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 5.0f, 1e-6f);
}

TEST_F(FrameLoopTest, MaximumDeltaTimeBoundsTheScaledDeltaAndTheFixedStepsOfAFrame) {
    auto stepper = GameObject::Create("Stepper")->AddComponent<Stepper>();
    Time::SetTimeScale(2.0f);
    // Five seconds at double speed would be 10. The cap applies after scaling and leaves one third
    // of a second, which holds 16 whole steps (16.67 rounded down). Capping before scaling would
    // give two thirds of a second and 33 steps.
    world_.StepFrameOf(5.0);
    EXPECT_NEAR(Time::deltaTime(), Time::kMaximumDeltaTime, 1e-6f);
    EXPECT_NEAR(Time::time(), Time::kMaximumDeltaTime, 1e-6f);
    // The steps of one third of a second of 0.02 s each.
    EXPECT_EQ(stepper->fixedDeltas.size(), 16u);
}

TEST_F(FrameLoopTest, NegativeTimeScaleIsRefused) {
    Time::SetTimeScale(-1.0f);
    // The refused value leaves the old scale in place and logs a single error.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 1u);
}

TEST_F(FrameLoopTest, ResetRestoresTimeAndClock) {
    // A scale of 0 and five frames move the values away from their defaults, so the checks below
    // can tell a reset from doing nothing.
    Time::SetTimeScale(0.0f);
    world_.Step(5);
    Engine::Get().Reset();
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::realtimeSinceStartup(), 0.0f);
}

TEST_F(FrameLoopTest, ApplicationMessagesReachRunningBehaviours) {
    struct Listener : MonoBehaviour {
        void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
        void OnApplicationQuit() override { ++quits; }
        std::vector<bool> pauses;
        int quits = 0;
    };
    auto running = GameObject::Create("Running")->AddComponent<Listener>();
    auto disabled = GameObject::Create("Disabled")->AddComponent<Listener>();
    // Switched off before the messages are sent, so its list of pauses has to stay empty.
    disabled->SetEnabled(false);
    Engine::Get().SendApplicationPause(true);
    Engine::Get().SendApplicationPause(false);
    Engine::Get().SendApplicationQuit();
    EXPECT_THAT(running->pauses, ElementsAre(true, false));
    EXPECT_EQ(running->quits, 1);
    EXPECT_TRUE(disabled->pauses.empty());
    EXPECT_TRUE(Engine::Get().exitCancellationToken().IsCancellationRequested());
}

TEST(WallClockTest, TestsSetAndAdvanceNow) {
    // Thirty years of 365 days after the clock's epoch lie well in the past, so a later Now()
    // after Reset shows that the real clock is back.
    const auto moment = std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 30));
    engine::WallClock::Set(moment);
    EXPECT_EQ(engine::WallClock::Now(), moment);
    engine::WallClock::Advance(std::chrono::minutes(5));
    EXPECT_EQ(engine::WallClock::Now(), moment + std::chrono::minutes(5));
    engine::WallClock::Reset();
    EXPECT_GT(engine::WallClock::Now(), moment);
}

TEST(WallClockTest, FollowingTheEngineClockMovesWithItsFramesFromTheStart) {
    brenloch::test::EngineWorld world(0.5);
    const auto start = std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 30));
    engine::WallClock::FollowEngineClock(start);
    world.Step(4);
    EXPECT_EQ(engine::WallClock::Now(), start + std::chrono::seconds(2));
    // Four frames of 0.5 seconds gave the 2 seconds above. Set ends the following, so the next
    // four frames leave the time where it was put.
    engine::WallClock::Set(start);
    world.Step(4);
    EXPECT_EQ(engine::WallClock::Now(), start);
    // The wall clock is shared by all tests of the process, so it is put back for those that run
    // later.
    engine::WallClock::Reset();
}

}  // namespace
