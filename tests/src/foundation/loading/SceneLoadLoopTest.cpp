/*
 * Runs SceneLoadLoop against a scripted load, to check the order of its steps without real
 * content. The loop starts the load, reports progress while it waits for it to be ready, then
 * activates it, and a failure at one of these stages ends the run there and is kept in the loop.
 * The tests compare the recorded progress, whether activation took place, and the loading priority
 * left behind. They also cover a run that stops at ready, and cancellation of loads that can and
 * cannot stop.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/app/Application.h"
#include "platform/core/async/CancellationTokenSource.h"
#include "platform/core/async/OperationCanceledError.h"
#include "platform/core/loop/Time.h"
#include "src/foundation/loading/services/ISceneLoad.h"
#include "src/foundation/loading/services/SceneLoadLoop.h"
#include "tests/src/foundation/loading/SceneLoadingFixture.h"

namespace {

using brenloch::LoadProgress;
using brenloch::SceneLoadLoop;
using brenloch::test::scene_loading::Loading;
using engine::Application;
using engine::ThreadPriority;

constexpr float kRunningProgress = 0.3f;

// A load with nothing to download that is ready two frames after it started, and fails where told.
class ScriptedLoad : public brenloch::ISceneLoad {
public:
    // The stage at which the load fails; a single load fails at one stage at most.
    enum class FailsAt { Nowhere, Start, Load, Activation };

    FailsAt failsAt = FailsAt::Nowhere;
    bool stops = true;
    bool started = false;
    bool activated = false;
    // Stays at -1 until the loop asks for the timing line, so a value of 0 or more means the load
    // was timed. It is mutable because that method is const.
    mutable long long timedMilliseconds = -1;

    std::optional<std::string> downloadKey() const override { return std::nullopt; }
    bool stopsOnCancellation() const override { return stops; }
    std::exception_ptr Start() override {
        started = true;
        startFrame_ = engine::Time::frameCount();
        return FailureAt(FailsAt::Start);
    }
    // Counted from the frame of Start: a load started in frame 7 is ready in frame 9. Before Start
    // the count is from frame 0, so this can be true for a load that has not started; callers
    // check started as well.
    bool IsReady() const override { return engine::Time::frameCount() - startFrame_ >= 2; }
    float Progress() const override { return kRunningProgress; }
    std::exception_ptr LoadFailure() const override { return FailureAt(FailsAt::Load); }
    // Null stands for an activation without an operation to wait for, which the loop has to
    // accept.
    std::shared_ptr<engine::AsyncOperation> Activate() override {
        activated = true;
        return nullptr;
    }
    std::exception_ptr ActivationFailure() const override { return FailureAt(FailsAt::Activation); }
    std::string LoadTimingLine(long long milliseconds) const override {
        timedMilliseconds = milliseconds;
        return "scripted load timed";
    }
    std::string ActivationTimingLine(long long) const override { return "scripted activation timed"; }

private:
    // Gives the scripted error for the chosen stage and null for the others, so each stage can ask
    // without keeping state.
    std::exception_ptr FailureAt(FailsAt stage) const {
        return failsAt == stage ? std::make_exception_ptr(std::runtime_error("scripted failure")) : nullptr;
    }

    int startFrame_ = 0;
};

class SceneLoadLoopTest : public brenloch::test::scene_loading::SceneLoadingFixture {
protected:
    // The starting priority differs from the High that Options asks for, so a missing restore
    // shows up.
    SceneLoadLoopTest() { Application::SetBackgroundLoadingPriority(ThreadPriority::BelowNormal); }
    ~SceneLoadLoopTest() override { Application::ResetState(); }

    SceneLoadLoop::Options Options(engine::CancellationToken token = {}) {
        return {.sink = &sink, .cancellation = token, .priority = ThreadPriority::High};
    }

    ScriptedLoad load;
    brenloch::test::scene_loading::RecordingSink sink;
};

TEST_F(SceneLoadLoopTest, AFailureEndsTheRunWhereItHappensAndIsKept) {
    struct Case {
        ScriptedLoad::FailsAt failsAt;
        std::vector<LoadProgress> records;
        bool activated;
    };
    // The two running reports come from the two frames of waiting. A failure at Start leaves just
    // the opening 0; one in the load comes after the waiting; one in activation comes after the
    // 0.9 report and with the load activated. In none of the cases is a full bar reported.
    const Case cases[] = {
        {ScriptedLoad::FailsAt::Start, {Loading(0.0f)}, false},
        {ScriptedLoad::FailsAt::Load,
         {Loading(0.0f), Loading(kRunningProgress), Loading(kRunningProgress)},
         false},
        {ScriptedLoad::FailsAt::Activation,
         {Loading(0.0f), Loading(kRunningProgress), Loading(kRunningProgress), Loading(0.9f)},
         true},
    };
    for (const Case& c : cases) {
        const auto stage = static_cast<int>(c.failsAt);
        // The load and the sink are shared by the cases, so both are cleared before each run.
        load = ScriptedLoad{};
        load.failsAt = c.failsAt;
        sink.records.clear();
        SceneLoadLoop loop(Options());
        const engine::Task<> run = loop.Run<engine::Task<>>(load);
        ASSERT_TRUE(StepUntilDone(run)) << stage;

        EXPECT_FALSE(run.IsFaulted()) << stage << ": the failure is kept, not thrown";
        ASSERT_NE(loop.failure(), nullptr) << stage;
        // The kept error is thrown when asked for, with its own type, and not through the task.
        EXPECT_THROW(loop.ThrowIfFailed(), std::runtime_error) << stage;
        EXPECT_EQ(sink.records, c.records) << stage;
        EXPECT_EQ(load.activated, c.activated) << stage;
        // The priority is restored on the failing paths too.
        EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::BelowNormal) << stage;
        EXPECT_EQ(load.timedMilliseconds >= 0, c.failsAt != ScriptedLoad::FailsAt::Start)
            << stage << ": a load that ran is timed, also when it failed";
    }
}

TEST_F(SceneLoadLoopTest, TheLoadsTimeIncludesTheFrameBeforeItStarts) {
    SceneLoadLoop loop(Options());
    // Taken before Run, so the span also covers the frame that passes before the load starts.
    const double start = engine::Time::realtimeAsDouble();
    const engine::Task<> run = loop.Run<engine::Task<>>(load);
    // IsReady alone could be true before Start, because its frame count then begins at 0.
    while (!load.IsReady() || !load.started)
        world.Step();
    // Cut to whole milliseconds; the loop must arrive at the same number from its own measurement.
    const auto readyAfter = static_cast<long long>((engine::Time::realtimeAsDouble() - start) * 1000.0);
    ASSERT_TRUE(StepUntilDone(run));

    EXPECT_EQ(load.timedMilliseconds, readyAfter);
}

TEST_F(SceneLoadLoopTest, AHeldRunEndsAtReadyReportingOnlyTheLoadsProgress) {
    SceneLoadLoop::Options options = Options();
    // Without a priority the loop has none to set.
    options.priority = std::nullopt;
    options.reporting = SceneLoadLoop::Reporting::RunningOnly;
    options.finish = SceneLoadLoop::Finish::Hold;
    SceneLoadLoop loop(options);
    const engine::Task<> run = loop.Run<engine::Task<>>(load);
    ASSERT_TRUE(StepUntilDone(run));

    EXPECT_EQ(loop.failure(), nullptr);
    EXPECT_FALSE(load.activated);
    // Neither the opening 0 nor the 0.9 before activation is reported, just the progress of the
    // two frames of waiting.
    EXPECT_EQ(sink.records,
              (std::vector<LoadProgress>{Loading(kRunningProgress), Loading(kRunningProgress)}));
    EXPECT_FALSE(world.log().Contains(engine::LogLevel::Info, "scripted load timed"));
}

TEST_F(SceneLoadLoopTest, CancellingARunningLoadStopsItOnlyWhenTheLoadCanStop) {
    for (const bool stops : {true, false}) {
        load = ScriptedLoad{};
        load.stops = stops;
        engine::CancellationTokenSource cancellation;
        SceneLoadLoop loop(Options(cancellation.Token()));
        const engine::Task<> run = loop.Run<engine::Task<>>(load);
        // Cancellation comes after the start, so the test covers a load under way and not one that
        // has yet to begin.
        while (!load.started)
            world.Step();
        cancellation.Cancel();
        ASSERT_TRUE(StepUntilDone(run)) << stops;

        // A load that can stop ends the run as cancelled before activation. One that cannot is
        // carried through to its activation, and the run ends normally although the token is
        // cancelled.
        if (stops)
            EXPECT_THROW(run.Result(), engine::OperationCanceledError);
        else
            EXPECT_NO_THROW(run.Result());
        EXPECT_EQ(load.activated, !stops) << stops;
        EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::BelowNormal) << stops;
    }
}

}  // namespace
