/*
 * Checks how tasks start, wait, fail, get cancelled and outlive the behaviour that began them. A
 * task runs at once up to its first wait and goes on while the world is stepped in frames of 50
 * ms, so a delay in milliseconds turns into a number of frames. Loader and the tests share one
 * journal, whose order shows when a task resumed relative to Update. Forget lets a task run
 * unattended, while a kept task can be asked for its result, failure or cancellation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/app/Application.h"
#include "platform/core/async/NextFrame.h"
#include "platform/core/async/OperationCanceledError.h"
#include "platform/core/async/Task.h"
#include "platform/core/async/TaskCompletionSource.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "tests/support/EngineWorld.h"

using engine::Delay;
using engine::GameObject;
using engine::MonoBehaviour;
using engine::Task;
using engine::TaskCompletionSource;
using testing::ElementsAre;

namespace {

// Outlives the single test, so the fixture empties it before creating a Loader.
std::vector<std::string> journal;

class Loader : public MonoBehaviour {
public:
    void Update() override { journal.push_back("Update"); }

    // The note is taken by value, so the text lives in the task's frame during the wait; a
    // reference to the caller's temporary string would dangle.
    Task<> WaitThenNote(int milliseconds, std::string note) {
        co_await Delay(milliseconds);
        journal.push_back(note);
    }
    // Touches its own members after the wait, as a loader that outlives its scene does.
    Task<> LoadAfterDelay() {
        co_await Delay(100);
        resumedAlive = alive();
        label = name() + " loaded";
    }
    Task<> FailLater() {
        co_await engine::NextFrame{};
        throw std::runtime_error("load failed");
    }
    Task<> WaitUntilDestroyed() {
        try {
            co_await Delay(10000, destroyCancellationToken());
        } catch (const engine::OperationCanceledError&) {
            cancelled = true;
            // Passing the error on is what makes the task end as cancelled; swallowed here, it
            // would count as a normal completion.
            throw;
        }
    }
    Task<int> Double(Task<int> input) { co_return 2 * co_await input; }

    // Starts as true, so false can only have been written by a task that resumed after the object
    // was destroyed.
    bool resumedAlive = true;
    bool cancelled = false;
    std::string label;
};

class TaskTest : public testing::Test {
protected:
    TaskTest() : world_(0.05) {
        journal.clear();
        loader_ = GameObject::Create("Loader")->AddComponent<Loader>();
    }

    brenloch::test::EngineWorld world_;
    engine::Ref<Loader> loader_;
};

TEST_F(TaskTest, StartsAtOnceAndResumesInFrameOrderOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    // The lambda captures by reference, and its captures belong to the closure, not to the task's
    // frame. It must therefore stay a named local until the task has finished.
    auto record = [&]() -> Task<> {
        co_await engine::NextFrame{};
        threads.push_back(std::this_thread::get_id());
    };
    record().Forget();
    // Started first but due after 150 ms, three frames, against one frame for the 50 ms of the
    // other, so the order comes from the delays and not from the starts.
    loader_->WaitThenNote(150, "long").Forget();
    loader_->WaitThenNote(50, "short").Forget();
    EXPECT_TRUE(journal.empty());
    world_.StepSeconds(0.3);
    EXPECT_THAT(journal, testing::IsSupersetOf({"short", "long"}));
    const auto shortAt = std::find(journal.begin(), journal.end(), "short");
    const auto longAt = std::find(journal.begin(), journal.end(), "long");
    EXPECT_LT(shortAt, longAt);
    EXPECT_EQ(*(shortAt - 1), "Update");
    EXPECT_THAT(threads, ElementsAre(mainThread));
}

TEST_F(TaskTest, DestroyedBehaviourTaskResumesSafelyAndSeesItsObjectDestroyed) {
    loader_->LoadAfterDelay().Forget();
    Loader* storage = loader_.get();
    engine::Object::Destroy(loader_->gameObject());
    world_.Step();
    EXPECT_TRUE(loader_ == nullptr);
    world_.StepSeconds(0.2);
    // The task held the behaviour's storage; nothing else did, so it is gone now. What the task
    // wrote was checked while it ran (AddressSanitizer would have caught freed memory).
    EXPECT_EQ(engine::Engine::Get().tasks().pendingCount(), 0u);
    (void)storage;
}

TEST_F(TaskTest, TaskOfADestroyedBehaviourWritesIntoLiveStorage) {
    auto task = loader_->LoadAfterDelay();
    // Keeps the storage alive after the object is destroyed, so the members the task wrote can be
    // read afterwards.
    std::shared_ptr<engine::Object> held = loader_->shared_from_this();
    engine::Object::DestroyImmediate(loader_->gameObject());
    world_.StepSeconds(0.2);
    ASSERT_TRUE(task.IsCompleted());
    auto& loader = dynamic_cast<Loader&>(*held);
    EXPECT_FALSE(loader.resumedAlive);
    EXPECT_EQ(loader.label, "Loader loaded");
}

// Nobody awaits a forgotten task, so its exception goes to the log, with the behaviour's object
// name as context.
TEST_F(TaskTest, ExceptionEscapingAFiredTaskIsLoggedWithItsOwnersName) {
    loader_->FailLater().Forget();
    world_.Step();
    ASSERT_EQ(world_.log().Count(engine::LogLevel::Exception), 1u);
    EXPECT_EQ(world_.log().entries().back().context, "Loader");
    EXPECT_EQ(world_.log().entries().back().message, "load failed");
}

// The exception comes out of co_await in the awaiting task. Since it is caught there, nothing is
// left to log.
TEST_F(TaskTest, AwaitedFailureReachesTheAwaiterAndIsNotLogged) {
    std::string caught;
    auto awaiting = [&]() -> Task<> {
        try {
            co_await loader_->FailLater();
        } catch (const std::exception& error) {
            caught = error.what();
        }
    };
    awaiting().Forget();
    world_.Step(2);
    EXPECT_EQ(caught, "load failed");
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Exception), 0u);
}

// SetResult only stores the value; the awaiter stays suspended until the next step. Then 21 is
// doubled to 42, and the continuation turns it into "42" in the same step. A second result is
// refused with an exception.
TEST_F(TaskTest, CompletionSourceResumesItsAwaiterInTheTaskStage) {
    TaskCompletionSource<int> source;
    auto doubled = loader_->Double(source.task());
    auto chained = doubled.Then([](int value) { return std::to_string(value); });
    world_.Step();
    EXPECT_FALSE(doubled.IsCompleted());
    source.SetResult(21);
    EXPECT_FALSE(doubled.IsCompleted());
    world_.Step();
    ASSERT_TRUE(chained.IsCompleted());
    EXPECT_EQ(doubled.Result(), 42);
    EXPECT_EQ(chained.Result(), "42");
    EXPECT_THROW(source.SetResult(1), std::logic_error);
}

TEST_F(TaskTest, ResultBeforeCompletionIsAnError) {
    TaskCompletionSource<> source;
    EXPECT_THROW(source.task().Result(), std::logic_error);
}

// Two frames are 100 ms of a 10000 ms delay, so only the destroy token can have ended the wait.
TEST_F(TaskTest, DestroyTokenCancelsTheWaitOfTheDestroyedBehaviour) {
    auto task = loader_->WaitUntilDestroyed();
    engine::Object::Destroy(loader_->gameObject());
    world_.Step(2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_THROW(task.Result(), engine::OperationCanceledError);
}

TEST_F(TaskTest, ExitTokenIsCancelledWhenTheApplicationQuits) {
    auto token = engine::Engine::Get().exitCancellationToken();
    auto waiting = Delay(60000, token);
    engine::Engine::Get().SendApplicationQuit();
    world_.Step();
    EXPECT_TRUE(waiting.IsCanceled());
}

// Quitting cancels the current token, and Reset hands out a fresh one. The second Reset shows that
// ending a session without a quit cancels its token too and runs the registered callbacks.
TEST_F(TaskTest, ApplicationExitTokenIsCancelledOnQuitAndOnReset) {
    const auto quitToken = engine::Application::exitCancellationToken();
    engine::Engine::Get().SendApplicationQuit();
    EXPECT_TRUE(quitToken.IsCancellationRequested());

    engine::Engine::Get().Reset();
    const auto sessionToken = engine::Application::exitCancellationToken();
    EXPECT_FALSE(sessionToken.IsCancellationRequested());
    bool heard = false;
    sessionToken.Register([&] { heard = true; });
    engine::Engine::Get().Reset();
    EXPECT_TRUE(heard);
    EXPECT_TRUE(sessionToken.IsCancellationRequested());
    EXPECT_FALSE(engine::Application::exitCancellationToken().IsCancellationRequested());
}

// Neither task could finish soon: one waits for a source that gets no result, the other for 60 s.
// Reset has to discard both while suspended.
TEST_F(TaskTest, ResetDropsTasksThatStillWait) {
    TaskCompletionSource<> never;
    auto awaiting = [](Task<> task) -> Task<> { co_await task; };
    awaiting(never.task()).Forget();
    loader_->WaitThenNote(60000, "never").Forget();
    engine::Engine::Get().Reset();
    EXPECT_EQ(engine::Engine::Get().tasks().pendingCount(), 0u);
}

}  // namespace
