/*
 * Runs scene loads through real content bundles, a loopback download and a build scene, and checks
 * what a caller sees: the progress records, the error text, the scene objects and the background
 * loading priority. Each test starts a load, steps frames until its task completes, and only then
 * reads the result. The progress and loader tests go through the services that take a content
 * request, while the failure and cancellation tests call the scene service directly with a key.
 * The priority is static application state, so it is set before each test and reset after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "platform/core/async/CancellationTokenSource.h"
#include "platform/core/object/GameObject.h"
#include "src/foundation/loading/services/BuildSceneLoadingService.h"
#include "src/foundation/loading/services/ContentLoader.h"
#include "src/foundation/loading/services/ContentLoadingService.h"
#include "src/foundation/loading/services/SceneLoadingService.h"
#include "tests/platform/content/ContentFixture.h"
#include "tests/src/foundation/loading/SceneLoadingFixture.h"

namespace {

using namespace std::chrono_literals;
using brenloch::ContentRequest;
using brenloch::LoadPhase;
using brenloch::LoadProgress;
using engine::Application;
using engine::ThreadPriority;

// Scene loads through the content system, with the content fixture's local bundle "town", remote
// bundle "coast" on a loopback server, and build scene "Boot".
class SceneLoadingContentTest : public brenloch::test::content_test::ContentFixture {
protected:
    static constexpr const char* kBootPath = "scenes/Boot.scene.json";

    SceneLoadingContentTest() {
        // This value is the marker for the restore checks: every test that looks at the priority
        // after a load expects to find BelowNormal again.
        Application::SetBackgroundLoadingPriority(ThreadPriority::BelowNormal);
        // Small chunks with pauses spread the download over several frames, so that byte counts
        // between none and all can be recorded.
        server_.Serve(brenloch::test::content_test::kCoastFile, coastBytes_,
                      {.chunkBytes = 1500, .pause = 20ms});
    }
    // The application state is static and outlives the fixture, so without the reset the priority
    // set here would leak into later tests.
    ~SceneLoadingContentTest() override { Application::ResetState(); }

    // The caller asserts the returned value before it touches the result, because stepping can
    // also end with the task still running.
    template <class T>
    bool StepUntilTaskDone(const engine::Task<T>& task) {
        return StepUntil([&] { return task.IsCompleted(); });
    }

    // Returns what() of the failure, or an empty string when the task succeeded. An exception that
    // is not a runtime_error passes through and fails the test. Call it only once the task is
    // completed.
    static std::string FailureText(const engine::Task<engine::SceneInstance>& task) {
        try {
            task.Result();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return {};
    }

    brenloch::ContentLoadingService contents{std::make_shared<brenloch::SceneLoadingService>(),
                                             std::make_shared<brenloch::BuildSceneLoadingService>()};
    // Separate from the instance inside contents; tests use it to load by key, without a request
    // choosing the service.
    brenloch::SceneLoadingService scenes;
    brenloch::test::scene_loading::RecordingSink sink;
};

TEST_F(SceneLoadingContentTest, ProgressGoesThroughThePhasesUpToExactlyOne) {
    struct Case {
        ContentRequest request;
        const char* root;
        bool prepares;
        bool downloads;
    };
    // prepares tells whether the first record is Preparing, and downloads whether Downloading
    // records follow it. The local bundle prepares but has nothing to download, the remote one
    // does both, and the build scene starts directly with Loading.
    const Case cases[] = {
        {ContentRequest(engine::AssetReference(brenloch::test::content_test::kTown), "", "present"),
         "TownRoot", true, false},
        {ContentRequest(engine::AssetReference(brenloch::test::content_test::kCoast), "", "remote"),
         "CoastRoot", true, true},
        {ContentRequest({}, kBootPath, "build"), "BootRoot", false, false},
    };
    for (const Case& c : cases) {
        const std::string name = c.request.label();
        // The sink is shared by all cases, and the checks below read its first record, so
        // leftovers of the previous case would break them.
        sink.records.clear();
        auto load = contents.Load(&c.request, &sink, {});
        ASSERT_TRUE(StepUntilTaskDone(load)) << name;
        ASSERT_NE(load.Result(), nullptr) << name;
        EXPECT_NE(engine::GameObject::Find(c.root), nullptr) << name;
        EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::BelowNormal) << name;

        const auto& records = sink.records;
        // Three is the shortest valid run, that of a build scene: Loading at 0, at 0.9 and at 1.
        // It also keeps the iterator arithmetic below within the vector.
        ASSERT_GE(records.size(), 3u) << name;
        const auto firstLoading = std::find_if(records.begin(), records.end(), [](const LoadProgress& p) {
            return p.phase() == LoadPhase::Loading;
        });
        ASSERT_NE(firstLoading, records.end()) << name;
        EXPECT_EQ(records.front().phase(), c.prepares ? LoadPhase::Preparing : LoadPhase::Loading) << name;
        EXPECT_EQ(records.front().progress(), 0.0f) << name;
        EXPECT_EQ(firstLoading->progress(), 0.0f) << name;

        const auto downloads = std::count_if(records.begin(), records.end(), [](const LoadProgress& p) {
            return p.phase() == LoadPhase::Downloading;
        });
        EXPECT_EQ(downloads > 0, c.downloads) << name;
        if (c.downloads) {
            std::int64_t lastBytes = 0;
            // Skips the Preparing record at the front, then takes everything before the first
            // Loading record. Byte counts may repeat between frames but must not fall, and the
            // last one must equal the bundle size.
            for (auto record = records.begin() + 1; record != firstLoading; ++record) {
                EXPECT_EQ(record->phase(), LoadPhase::Downloading) << name;
                EXPECT_EQ(record->totalBytes(), static_cast<std::int64_t>(coastBytes_.size())) << name;
                EXPECT_GE(record->downloadedBytes(), lastBytes) << name;
                lastBytes = record->downloadedBytes();
            }
            EXPECT_EQ(lastBytes, static_cast<std::int64_t>(coastBytes_.size())) << name;
            // A record at zero bytes and one at the full size would make two, so a third is needed
            // to show progress in between.
            EXPECT_GT(downloads, 2) << name << ": byte counts between none and all";
        } else {
            // The index of the first Loading record: 1 when a single Preparing record precedes it,
            // 0 for the build scene.
            EXPECT_EQ(firstLoading - records.begin(), c.prepares ? 1 : 0) << name;
        }
        // Leaves out the final record, the only one allowed above 0.9. Loading records carry no
        // byte totals, even after a download.
        for (auto record = firstLoading; record != records.end() - 1; ++record) {
            EXPECT_EQ(record->phase(), LoadPhase::Loading) << name;
            EXPECT_LE(record->progress(), 0.9f) << name;
            EXPECT_EQ(record->totalBytes(), 0) << name;
        }
        EXPECT_EQ(*(records.end() - 2), LoadProgress(LoadPhase::Loading, 0.9f, 0, 0, std::nullopt)) << name;
        EXPECT_EQ(records.back(), LoadProgress(LoadPhase::Loading, 1.0f, 0, 0, std::nullopt)) << name;
    }
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Info, "Loading the scene 'Scenes/Coast' took"));
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Info, "Scene 'Scenes/Coast' activated in"));
}

TEST_F(SceneLoadingContentTest, FailedDownloadsAndLoadsNameTheKeyAndRestoreThePriority) {
    // Only the remote bundle's file is refused, so the two cases fail at different stages.
    server_.Refuse(brenloch::test::content_test::kCoastFile, 500);
    struct Case {
        const char* key;
        const char* message;
        bool loadRan;
    };
    const Case cases[] = {
        {brenloch::test::content_test::kCoast, "Downloading the content of 'Scenes/Coast' failed.", false},
        {brenloch::test::content_test::kBroken, "Loading the scene 'Scenes/Broken' failed.", true},
    };
    for (const Case& c : cases) {
        auto load = scenes.Load(c.key, engine::LoadSceneMode::Additive, &sink, {});
        ASSERT_TRUE(StepUntilTaskDone(load)) << c.key;
        EXPECT_EQ(FailureText(load), c.message);
        // The log collects entries from both cases, but the searched text contains the key, so one
        // case cannot satisfy the other. The refused download ends before the timed load starts,
        // hence false for the first case.
        EXPECT_EQ(world_.log().Contains(engine::LogLevel::Info,
                                        std::string("Loading the scene '") + c.key + "' took"),
                  c.loadRan)
            << "a load that ran is timed, also when it failed";
        EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::BelowNormal) << c.key;
    }
}

TEST_F(SceneLoadingContentTest, CancellingADownloadStopsTheLoad) {
    // A chunk a second: the download is still under way when the cancellation comes, however busy the
    // machine; the server's stop cuts the rest short.
    server_.Serve(brenloch::test::content_test::kCoastFile, coastBytes_, {.chunkBytes = 500, .pause = 1s});
    engine::CancellationTokenSource cancellation;
    auto load = scenes.Load(brenloch::test::content_test::kCoast, engine::LoadSceneMode::Additive, &sink,
                            cancellation.Token());
    // Waits for a Downloading record so that the cancellation lands in the middle of the download
    // and not before it has begun.
    ASSERT_TRUE(StepUntil(
        [&] { return !sink.records.empty() && sink.records.back().phase() == LoadPhase::Downloading; }));
    cancellation.Cancel();
    ASSERT_TRUE(StepUntilTaskDone(load));

    EXPECT_TRUE(load.IsCanceled());
    EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::BelowNormal);
    // Extra frames after the cancellation give a scene that was still on its way time to show up.
    world_.Step(5);
    EXPECT_EQ(engine::GameObject::Find("CoastRoot"), nullptr);
}

TEST_F(SceneLoadingContentTest, AContentLoaderLoadsAndUnloadsContentAndBuildScenes) {
    auto loaderObject = engine::GameObject::Create("Loader");
    // The object stays inactive while the component is added and configured, so that its fields
    // are set before it becomes active. With loadOnStart off, the explicit Run call below does the
    // loading.
    loaderObject->SetActive(false);
    auto loader = loaderObject->AddComponent<brenloch::ContentLoader>();
    loader->loadOnStart = false;
    loader->requests = {
        ContentRequest(engine::AssetReference(brenloch::test::content_test::kCoast), "", "Coast"),
        ContentRequest({}, kBootPath, "Boot")};
    loaderObject->SetActive(true);

    auto run = loader->Run();
    ASSERT_TRUE(StepUntilTaskDone(run));
    // Reading the result rethrows a failure of the run, which IsCompleted alone would not reveal.
    run.Result();
    EXPECT_NE(engine::GameObject::Find("CoastRoot"), nullptr);
    EXPECT_NE(engine::GameObject::Find("BootRoot"), nullptr);

    auto unload = loader->UnloadAll();
    ASSERT_TRUE(StepUntilTaskDone(unload));
    unload.Result();
    EXPECT_EQ(engine::GameObject::Find("CoastRoot"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("BootRoot"), nullptr);
}

}  // namespace
