/*
 * Checks how the loading services fail, cancel, choose between scene kinds and unload, using
 * scenes from a temporary content folder. The helpers start a load with a shared recording sink,
 * step frames until the task ends, and turn its exception into a plain value that can be compared.
 * The derived fixture adds the service that dispatches requests, and inherits the priority set-up
 * and reset of its base.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/content/ContentError.h"
#include "platform/core/app/Application.h"
#include "platform/core/async/CancellationTokenSource.h"
#include "platform/core/object/GameObject.h"
#include "src/foundation/loading/services/ArgumentNullError.h"
#include "src/foundation/loading/services/BuildSceneLoadingService.h"
#include "src/foundation/loading/services/ContentLoadingService.h"
#include "src/foundation/loading/services/SceneLoadingService.h"
#include "tests/src/foundation/loading/SceneLoadingFixture.h"

namespace {

using brenloch::LoadPhase;
using brenloch::LoadProgress;
using brenloch::SceneLoadingService;
using engine::Application;
using engine::ThreadPriority;

// The message of the task's failure, and whether the content system's own error is nested in it.
struct Failure {
    // Empty when the task did not fail with a runtime_error.
    std::string message;
    bool nestsContentError = false;
};

// Reads the result of a completed task and keeps the outer message. An exception of another type
// is not caught here and ends the test.
template <class T>
Failure FailureOf(const engine::Task<T>& task) {
    Failure failure;
    try {
        task.Result();
    } catch (const std::runtime_error& error) {
        failure.message = error.what();
        try {
            // Does nothing when no exception is nested, so the flag stays false. The catch-all
            // below swallows a nested error of another type, which leaves the flag false as well.
            std::rethrow_if_nested(error);
        } catch (const engine::ContentError&) {
            failure.nestsContentError = true;
        } catch (...) {
        }
    }
    return failure;
}

class SceneLoadingServiceTest : public brenloch::test::scene_loading::SceneLoadingFixture {
protected:
    // A starting value different from the High used during a load, so that a missing restore shows
    // up.
    SceneLoadingServiceTest() { Application::SetBackgroundLoadingPriority(ThreadPriority::BelowNormal); }
    ~SceneLoadingServiceTest() override { Application::ResetState(); }

    // Loads additively and reports to the fixture's sink. With the default token the load is not
    // tied to any cancellation source.
    engine::Task<engine::SceneInstance> Load(const std::string& key, engine::CancellationToken token = {}) {
        return service.Load(key, engine::LoadSceneMode::Additive, &sink, token);
    }

    SceneLoadingService service;
    brenloch::test::scene_loading::RecordingSink sink;
};

TEST_F(SceneLoadingServiceTest, AnUnknownKeyFailsTheLoadAndRestoresThePriority) {
    auto load = Load("nowhere");
    ASSERT_TRUE(StepUntilDone(load));

    ASSERT_TRUE(load.IsFaulted());
    const Failure failure = FailureOf(load);
    EXPECT_EQ(failure.message, "Loading the scene 'nowhere' failed.");
    EXPECT_TRUE(failure.nestsContentError);
    EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::BelowNormal);
    // The whole list is compared, so a failed load must stop at Loading 0, with no Downloading
    // record and no 0.9 or 1.0 after it.
    const std::vector<LoadProgress> expected = {LoadProgress(LoadPhase::Preparing, 0.0f, 0, 0, std::nullopt),
                                                LoadProgress(LoadPhase::Loading, 0.0f, 0, 0, std::nullopt)};
    EXPECT_EQ(sink.records, expected);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info, "Loading the scene 'nowhere' took"))
        << "a failed load is timed too";
}

TEST_F(SceneLoadingServiceTest, CancellationAtTheFirstFrameRestoresThePriority) {
    engine::CancellationTokenSource cancellation;
    auto load = Load("nowhere", cancellation.Token());
    // No frame has been stepped yet, so the priority must already be raised when Load returns.
    EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::High);
    // Cancelled before the first step, the load must end as canceled, although its unknown key
    // would otherwise make it fail.
    cancellation.Cancel();
    ASSERT_TRUE(StepUntilDone(load));

    EXPECT_TRUE(load.IsCanceled());
    EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::BelowNormal);
}

class ContentLoadingServiceTest : public SceneLoadingServiceTest {
protected:
    brenloch::ContentLoadingService contents{std::make_shared<SceneLoadingService>(),
                                             std::make_shared<brenloch::BuildSceneLoadingService>()};
};

TEST_F(ContentLoadingServiceTest, ConstructorNamesTheMissingService) {
    using brenloch::ContentLoadingService;
    // Runs the constructor call and returns the parameter named by the error. Both return
    // statements must have the same type, which is why the fallback is an explicit std::string.
    const auto parameterOf = [](auto make) {
        try {
            make();
        } catch (const brenloch::ArgumentNullError& error) {
            return error.parameter();
        }
        return std::string("(no error)");
    };
    EXPECT_EQ(parameterOf([] {
                  ContentLoadingService(nullptr, std::make_shared<brenloch::BuildSceneLoadingService>());
              }),
              ContentLoadingService::kSceneServiceArgument);
    EXPECT_EQ(parameterOf([] { ContentLoadingService(std::make_shared<SceneLoadingService>(), nullptr); }),
              ContentLoadingService::kBuildSceneServiceArgument);
}

TEST_F(ContentLoadingServiceTest, PicksTheServiceByTheRequest) {
    struct Case {
        brenloch::ContentRequest request;
        std::string failure;
    };
    // The message shows which path was taken. The first request has both a reference and the valid
    // path of the second scene, yet it must fail on 'nowhere', so the reference wins. The second
    // has only a path that is not in the catalog, and the third has neither.
    const Case cases[] = {
        {brenloch::ContentRequest(engine::AssetReference("nowhere"), kSecondPath, "Both"),
         "Loading the scene 'nowhere' failed."},
        {brenloch::ContentRequest({}, "scenes/Nowhere.scene.json", "Build"),
         "The scene 'scenes/Nowhere.scene.json' is not a scene of the build."},
        {brenloch::ContentRequest({}, "", "Empty"),
         "The content request 'Empty' has neither a valid reference nor an address."},
    };
    for (const Case& c : cases) {
        // The null sink checks that progress reporting is optional.
        auto load = contents.Load(&c.request, nullptr, {});
        ASSERT_TRUE(StepUntilDone(load)) << c.request.label();
        EXPECT_EQ(FailureOf(load).message, c.failure) << c.request.label();
    }

    // A null request must give a task that is already faulted, without a frame being stepped and
    // without Load itself throwing. The error appears when the result is read.
    auto missing = contents.Load(nullptr, nullptr, {});
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.Result(), brenloch::ArgumentNullError);
}

TEST_F(ContentLoadingServiceTest, ABuildSceneHandleUnloadsItsScene) {
    const brenloch::ContentRequest request({}, kThirdPath, "Third");
    auto load = contents.Load(&request, &sink, {});
    ASSERT_TRUE(StepUntilDone(load));
    const auto handle = load.Result();
    EXPECT_EQ(handle->Scene().path(), kThirdPath);
    EXPECT_NE(engine::GameObject::Find("Third"), nullptr);

    // The handle is kept after the first unload, so the second call runs on a handle whose scene
    // is already gone and must still complete.
    ASSERT_TRUE(StepUntilDone(handle->UnloadAsync()));
    EXPECT_EQ(engine::GameObject::Find("Third"), nullptr);
    EXPECT_TRUE(StepUntilDone(handle->UnloadAsync())) << "a second unload has nothing to do";
}

}  // namespace
