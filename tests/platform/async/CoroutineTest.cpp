/*
 * Checks when coroutines run, pause and stop, by stepping a simulated world by hand and comparing
 * what a behaviour recorded. Host's Update, its LateUpdate and its waiting coroutines write into
 * one list, so the order of entries shows where in the frame each wake falls. A test starts a
 * coroutine, which runs at once up to its first wait, and then calls Step to let frames pass.
 * Frames last 0.25 s unless a test sets its own length, so expected times follow from the number
 * of steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/async/AsyncOperation.h"
#include "platform/core/async/EndOfFrame.h"
#include "platform/core/async/NextFrame.h"
#include "platform/core/async/RaiseForThisFrame.h"
#include "platform/core/async/Task.h"
#include "platform/core/async/WaitForFixedUpdate.h"
#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/async/WaitForSecondsRealtime.h"
#include "platform/core/async/WaitUntil.h"
#include "platform/core/async/WaitWhile.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "tests/support/EngineWorld.h"

using engine::Coroutine;
using engine::GameObject;
using engine::MonoBehaviour;
using engine::Time;
using testing::ElementsAre;

namespace {

class Host : public MonoBehaviour {
public:
    void Update() override { steps.push_back("Update"); }
    void LateUpdate() override { steps.push_back("LateUpdate"); }

    // Never returns by itself, so it ends only by being stopped. It counts once before the first
    // wait: after a start and n frames, frames stands at n + 1.
    Coroutine CountFrames() {
        while (true) {
            ++frames;
            co_await engine::NextFrame{};
        }
    }
    Coroutine MarkAfter(float seconds) {
        co_await engine::WaitForSeconds{seconds};
        steps.push_back("scaled");
    }
    Coroutine MarkAfterRealtime(float seconds) {
        co_await engine::WaitForSecondsRealtime{seconds};
        steps.push_back("realtime");
    }
    Coroutine OrderInFrame() {
        steps.push_back("start");
        co_await engine::NextFrame{};
        steps.push_back("next frame");
        co_await engine::EndOfFrame{};
        steps.push_back("end of frame");
    }
    Coroutine Inner() {
        steps.push_back("inner begins");
        co_await engine::NextFrame{};
        steps.push_back("inner ends");
    }
    Coroutine Outer() {
        co_await Inner();
        steps.push_back("outer resumes");
    }
    // Reads the caller's flag through a reference at each check, so that variable must live until
    // the coroutine has ended or been stopped.
    Coroutine WaitFor(bool& flag) {
        co_await engine::WaitUntil{[&flag] { return flag; }};
        steps.push_back("condition met");
    }
    Coroutine Throwing() {
        co_await engine::NextFrame{};
        throw std::runtime_error("coroutine failed");
    }
    Coroutine OneFrameChild() {
        co_await engine::NextFrame{};
        steps.push_back("child done");
    }
    // Starts each child as a coroutine of its own and waits on its handle. The second child starts
    // only when the first has stopped running, so the two never overlap.
    Coroutine WaitForChildrenInTurn() {
        for (int i = 0; i < 2; ++i) {
            const auto child = StartCoroutine(OneFrameChild());
            const engine::WaitWhile childRunning{[child] { return child.running(); }};
            co_await childRunning;
        }
        steps.push_back("parent done");
    }
    // Takes the shared pointer by value: the copy in the coroutine's frame keeps the operation
    // alive during the wait, even if the caller lets go of its own.
    Coroutine AwaitOperation(std::shared_ptr<engine::AsyncOperation> operation) {
        co_await *operation;
        steps.push_back("operation done");
    }

    int frames = 0;
    std::vector<std::string> steps;
};

// Notes each FixedUpdate, and each wake of a coroutine and of a task that wait for fixed steps in turn.
class FixedStepper : public MonoBehaviour {
public:
    void FixedUpdate() override { steps.push_back("FixedUpdate"); }
    void Update() override { steps.push_back("Update"); }

    Coroutine CoroutineAfterEachStep() {
        while (true) {
            co_await engine::WaitForFixedUpdate{};
            steps.push_back("coroutine");
        }
    }
    engine::Task<> TaskAfterEachStep() {
        while (true) {
            // The loop has no exit of its own; the token ties the wait to the life of the
            // behaviour.
            co_await engine::WaitForFixedUpdate{destroyCancellationToken()};
            steps.push_back("task");
        }
    }

    std::vector<std::string> steps;
};

class CoroutineTest : public testing::Test {
protected:
    // world_ is declared before host_, so the world exists before the body creates an object in
    // it, and it is torn down last.
    CoroutineTest() : world_(0.25) { host_ = GameObject::Create("Host")->AddComponent<Host>(); }

    brenloch::test::EngineWorld world_;
    engine::Ref<Host> host_;
};

// One count comes from the start itself and three from the frames: 1 + 3 = 4.
TEST_F(CoroutineTest, RunsToItsFirstWaitAtOnceThenOncePerFrame) {
    host_->StartCoroutine(host_->CountFrames());
    EXPECT_EQ(host_->frames, 1);
    world_.Step(3);
    EXPECT_EQ(host_->frames, 4);
}

// The first step and the clear leave the list empty, so it then holds exactly one frame. "start"
// precedes "Update" because StartCoroutine runs the body up to its first wait before the frame
// begins.
TEST_F(CoroutineTest, ResumesAfterUpdateAndEndOfFrameAfterLateUpdate) {
    world_.Step();
    host_->steps.clear();
    host_->StartCoroutine(host_->OrderInFrame());
    world_.Step();
    EXPECT_THAT(host_->steps, ElementsAre("start", "Update", "next frame", "LateUpdate", "end of frame"));
}

TEST_F(CoroutineTest, WaitForFixedUpdateResumesAfterEveryFixedStepOfTheFrame) {
    const auto stepper = GameObject::Create("Stepper")->AddComponent<FixedStepper>();
    stepper->StartCoroutine(stepper->CoroutineAfterEachStep());
    stepper->TaskAfterEachStep().Forget();
    // Five fixed steps of 0.02 s in a frame of 0.1 s: each is followed by both wakes.
    world_.StepFrameOf(0.1);
    const std::vector<std::string> step = {"FixedUpdate", "coroutine", "task"};
    std::vector<std::string> expected;
    for (int i = 0; i < 5; ++i)
        expected.insert(expected.end(), step.begin(), step.end());
    expected.push_back("Update");
    EXPECT_EQ(stepper->steps, expected);
    // A frame too short for a step wakes neither.
    stepper->steps.clear();
    // Half a fixed step of 0.02 s; the frame before used up its 0.1 s in five whole steps, so no
    // remainder helps to fill a sixth.
    world_.StepFrameOf(0.01);
    EXPECT_THAT(stepper->steps, ElementsAre("Update"));
}

TEST_F(CoroutineTest, ObjectsDestroyedDuringTheFrameAreGoneByItsEnd) {
    auto victim = GameObject::Create("Victim");
    // The lambda captures nothing. Its arguments live in the coroutine's frame, so the reference
    // to the victim can still be compared after both waits.
    auto check = [](Host& host, engine::Ref<GameObject> destroyed) -> Coroutine {
        co_await engine::NextFrame{};
        engine::Object::Destroy(*destroyed);
        co_await engine::EndOfFrame{};
        host.steps.push_back(destroyed == nullptr ? "gone" : "still there");
    };
    host_->StartCoroutine(check(*host_, victim));
    world_.Step();
    EXPECT_THAT(host_->steps, ElementsAre("Update", "LateUpdate", "gone"));
}

// Disabling leaves the count going, 1 + 2 = 3. Deactivating ends the coroutine for good: switching
// the object back on before the next frame does not revive it, so the count stays at 3.
TEST_F(CoroutineTest, StopsWhenTheGameObjectIsDeactivatedButNotWhenTheBehaviourIsDisabled) {
    host_->StartCoroutine(host_->CountFrames());
    host_->SetEnabled(false);
    world_.Step(2);
    EXPECT_EQ(host_->frames, 3);

    host_->gameObject().SetActive(false);
    host_->gameObject().SetActive(true);
    world_.Step(2);
    EXPECT_EQ(host_->frames, 3);
}

// Each start adds one count before the stop takes effect, so frames goes to 1 and then to 2, and
// the steps after each stop add nothing.
TEST_F(CoroutineTest, StopCoroutineAndStopAllCoroutines) {
    auto counting = host_->StartCoroutine(host_->CountFrames());
    EXPECT_TRUE(counting.running());
    host_->StopCoroutine(counting);
    EXPECT_FALSE(counting.running());
    world_.Step();
    EXPECT_EQ(host_->frames, 1);

    host_->StartCoroutine(host_->CountFrames());
    host_->StopAllCoroutines();
    world_.Step();
    EXPECT_EQ(host_->frames, 2);
}

TEST_F(CoroutineTest, StopsWhenTheBehaviourIsDestroyed) {
    host_->StartCoroutine(host_->CountFrames());
    engine::Object::Destroy(host_->gameObject());
    world_.Step(3);
    EXPECT_EQ(engine::Engine::Get().coroutines().runningCount(), 0u);
}

// Calling CountFrames() only creates the coroutine; its body waits for StartCoroutine. The refusal
// therefore leaves frames at 0, logs one error and still returns a handle that can be asked
// whether it runs.
TEST_F(CoroutineTest, CannotStartOnAnInactiveGameObject) {
    host_->gameObject().SetActive(false);
    auto handle = host_->StartCoroutine(host_->CountFrames());
    EXPECT_FALSE(handle.running());
    EXPECT_EQ(host_->frames, 0);
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 1u);
}

// Eight frames of 0.25 s make 2 s of unscaled time, enough for the realtime wait of 1 s, while
// game time stays at 0. At scale 1, four more frames supply the 1 s that the scaled wait still
// needs.
TEST_F(CoroutineTest, ScaledWaitStandsStillAtTimeScaleZeroWhileRealtimeWaitGoesOn) {
    host_->StartCoroutine(host_->MarkAfter(1.0f));
    host_->StartCoroutine(host_->MarkAfterRealtime(1.0f));
    Time::SetTimeScale(0.0f);
    world_.Step(8);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 2.0f);
    EXPECT_THAT(host_->steps, testing::Contains("realtime"));
    EXPECT_THAT(host_->steps, testing::Not(testing::Contains("scaled")));

    Time::SetTimeScale(1.0f);
    world_.Step(4);
    EXPECT_THAT(host_->steps, testing::Contains("scaled"));
}

// 0.5 s is two frames of 0.25 s. Both values are exact in binary, so rounding cannot move the wake
// to a third frame.
TEST_F(CoroutineTest, ScaledWaitEndsOnTheFrameItsTimeIsReached) {
    host_->StartCoroutine(host_->MarkAfter(0.5f));
    world_.Step();
    EXPECT_THAT(host_->steps, testing::Not(testing::Contains("scaled")));
    world_.Step();
    EXPECT_THAT(host_->steps, testing::Contains("scaled"));
}

// The inner coroutine begins within the start of the outer one, and the outer resumes in the same
// wake in which the inner ends, without losing a frame.
TEST_F(CoroutineTest, NestedCoroutineRunsToItsEndBeforeTheOuterGoesOn) {
    world_.Step();
    host_->steps.clear();
    host_->StartCoroutine(host_->Outer());
    EXPECT_THAT(host_->steps, ElementsAre("inner begins"));
    world_.Step();
    EXPECT_THAT(host_->steps,
                ElementsAre("inner begins", "Update", "inner ends", "outer resumes", "LateUpdate"));
}

TEST_F(CoroutineTest, WaitUntilChecksOncePerFrame) {
    bool ready = false;
    host_->StartCoroutine(host_->WaitFor(ready));
    world_.Step(2);
    EXPECT_THAT(host_->steps, testing::Not(testing::Contains("condition met")));
    ready = true;
    world_.Step();
    EXPECT_THAT(host_->steps, testing::Contains("condition met"));
}

TEST_F(CoroutineTest, AwaitsAnAsyncOperation) {
    auto operation = std::make_shared<engine::AsyncOperation>();
    host_->StartCoroutine(host_->AwaitOperation(operation));
    world_.Step();
    EXPECT_THAT(host_->steps, testing::Not(testing::Contains("operation done")));
    operation->Complete();
    world_.Step();
    EXPECT_THAT(host_->steps, testing::Contains("operation done"));
}

// The counter reaches 1 + 2 = 3 although its neighbour on the same behaviour threw in the first
// frame, and it is the one coroutine still running.
TEST_F(CoroutineTest, ExceptionIsLoggedWithTheOwnerAndEndsOnlyThatCoroutine) {
    host_->StartCoroutine(host_->Throwing());
    host_->StartCoroutine(host_->CountFrames());
    world_.Step(2);
    EXPECT_EQ(host_->frames, 3);
    // Must hold before the last entry is read, so a failure here ends the test.
    ASSERT_EQ(world_.log().Count(engine::LogLevel::Exception), 1u);
    EXPECT_EQ(world_.log().entries().back().context, "Host");
    EXPECT_EQ(engine::Engine::Get().coroutines().runningCount(), 1u);
}

// The reader notes the flag once per frame: false before the raise, true in the frame after it,
// and false again in the next.
TEST_F(CoroutineTest, OneFrameFlagIsSeenByEveryReaderOfItsFrame) {
    struct Flagger : MonoBehaviour {
        bool pressed = false;
    };
    struct Reader : MonoBehaviour {
        void Update() override { seen.push_back(flagger->pressed); }
        engine::Ref<Flagger> flagger;
        std::vector<bool> seen;
    };
    auto flagger = GameObject::Create("Flagger")->AddComponent<Flagger>();
    auto reader = GameObject::Create("Reader")->AddComponent<Reader>();
    // Reader::Update goes through this reference, so it has to be set before the first step.
    reader->flagger = flagger;
    world_.Step();
    flagger->StartCoroutine(engine::RaiseForThisFrame(flagger->pressed));
    world_.Step(2);
    EXPECT_THAT(reader->seen, ElementsAre(false, true, false));
}

}  // namespace

// The superset check ignores the Update and LateUpdate entries in between; the count then proves
// that both children ran to their end.
TEST_F(CoroutineTest, CoroutineStartedFromAnotherIsAwaitedThroughItsHandle) {
    host_->StartCoroutine(host_->WaitForChildrenInTurn());
    world_.Step(6);
    EXPECT_THAT(host_->steps, testing::IsSupersetOf({"child done", "parent done"}));
    EXPECT_EQ(std::count(host_->steps.begin(), host_->steps.end(), "child done"), 2);
}
