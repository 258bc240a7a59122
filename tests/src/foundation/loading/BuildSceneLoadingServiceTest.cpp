/*
 * Checks the additive loading of build scenes: the progress given to the sink, the timing lines in
 * the log, the error messages, and the background loading priority during and after a load. A test
 * starts a load through the fixture, which passes its own recording sink, then steps frames until
 * the task has ended and looks at the outcome. The priority is global to Application, so the
 * fixture sets it before each test and resets the state afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/app/Application.h"
#include "platform/core/async/CancellationTokenSource.h"
#include "platform/core/object/GameObject.h"
#include "src/foundation/loading/services/BuildSceneLoadingService.h"
#include "tests/src/foundation/loading/SceneLoadingFixture.h"

namespace {

using brenloch::BuildSceneLoadingService;
using brenloch::LoadProgress;
using brenloch::test::scene_loading::Loading;
using engine::Application;
using engine::ThreadPriority;

class BuildSceneLoadingServiceTest : public brenloch::test::scene_loading::SceneLoadingFixture {
protected:
    // BelowNormal differs from the Low that the service sets while loading, so a restored priority
    // can be told from one left behind.
    BuildSceneLoadingServiceTest() { Application::SetBackgroundLoadingPriority(ThreadPriority::BelowNormal); }
    ~BuildSceneLoadingServiceTest() override { Application::ResetState(); }

    engine::Task<engine::Scene> Load(const std::string& path, engine::CancellationToken token = {}) {
        return service.Load(path, engine::LoadSceneMode::Additive, &sink, token);
    }

    BuildSceneLoadingService service;
    brenloch::test::scene_loading::RecordingSink sink;
};

TEST_F(BuildSceneLoadingServiceTest, ReportsTheLoadsProgressUnchangedThenReadyThenDone) {
    auto load = Load(kSecondPath);
    // No frame has run yet: the priority is already lowered when Load returns its task.
    EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::Low);
    ASSERT_TRUE(StepUntilDone(load));

    const engine::Scene scene = load.Result();
    EXPECT_TRUE(scene.isLoaded());
    EXPECT_EQ(scene.path(), kSecondPath);
    EXPECT_NE(engine::GameObject::Find("Second"), nullptr);
    // The scene manager reads a scene in one go: its operation stays at 0 until it is ready.
    const std::vector<LoadProgress> expected = {Loading(0.0f), Loading(0.0f), Loading(0.9f), Loading(1.0f)};
    EXPECT_EQ(sink.records, expected);
    EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::BelowNormal);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info,
                                     "Loading the build scene 'scenes/Second.scene.json' took"));
    EXPECT_TRUE(
        world.log().Contains(engine::LogLevel::Info, "Build scene 'scenes/Second.scene.json' activated in"));
}

TEST_F(BuildSceneLoadingServiceTest, FailsForScenesOutsideTheBuildOrUnreadable) {
    struct Case {
        const char* path;
        const char* message;
        // Whether the load got far enough to be timed. A path outside the build is refused earlier
        // and leaves no timing line.
        bool started;
    };
    const Case cases[] = {
        {"scenes/Nowhere.scene.json", "The scene 'scenes/Nowhere.scene.json' is not a scene of the build.",
         false},
        {kBrokenPath, "Loading the scene 'scenes/Broken.scene.json' failed.", true},
    };
    for (const Case& c : cases) {
        auto load = Load(c.path);
        ASSERT_TRUE(StepUntilDone(load)) << c.path;
        ASSERT_TRUE(load.IsFaulted()) << c.path;
        // The task is known to have faulted, so Result throws. An exception of another type would
        // leave the test body and be reported by gtest as a failure.
        try {
            load.Result();
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        // The log keeps the lines of earlier cases, but the path is part of the searched text, so
        // the cases don't match each other's lines.
        EXPECT_EQ(world.log().Contains(engine::LogLevel::Info,
                                       std::string("Loading the build scene '") + c.path + "' took"),
                  c.started)
            << "a load that ran is timed, also when it failed";
        EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::BelowNormal) << c.path;
    }
}

TEST_F(BuildSceneLoadingServiceTest, CancelledBeforeTheFirstFrameLoadsNothingAndRestoresThePriority) {
    engine::CancellationTokenSource cancellation;
    auto load = Load(kSecondPath, cancellation.Token());
    // The cancel comes after Load has returned and before any frame is stepped.
    cancellation.Cancel();
    ASSERT_TRUE(StepUntilDone(load));

    EXPECT_TRUE(load.IsCanceled());
    EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::BelowNormal);
    // Extra frames give a load that went on despite the cancel the time to show its object.
    world.Step(3);
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
}

}  // namespace
