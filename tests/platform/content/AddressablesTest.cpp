/*
 * Exercises loading of scenes from content bundles, both local ones and one fetched from a test
 * server that the fixture runs. An operation is started through Addressables, the world is stepped
 * until its handle is done, and then the status, the error text, the files in the cache folder and
 * the server's request count are compared. The request count shows whether a result came from the
 * network or from the cache. Parameterized tests run one body over several bad setups, broken
 * replies and stalled servers. Resetting the engine stands for a new run: memory is cleared while
 * the cache folder stays.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/content/BundleDownload.h"
#include "platform/core/object/GameObject.h"
#include "platform/net/WebRequests.h"
#include "tests/platform/content/ContentFixture.h"

using engine::Addressables;
using engine::AsyncOperationStatus;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::LogLevel;
using engine::SceneManager;
using testing::HasSubstr;
using namespace std::chrono_literals;

namespace brenloch::test::content_test {
namespace {

using AddressablesTest = ContentFixture;

TEST_F(AddressablesTest, LocalContentLoadsWithoutDownloading) {
    // For local content both operations are done as soon as they are returned, without a frame
    // being stepped.
    const auto size = Addressables::GetDownloadSizeAsync(kTown);
    ASSERT_TRUE(size.isDone());
    EXPECT_EQ(size.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(size.Result(), 0);
    const auto download = Addressables::DownloadDependenciesAsync(kTown);
    ASSERT_TRUE(download.isDone());
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(download.GetDownloadStatus().totalBytes, 0);
    // Zero of zero bytes has to read as complete rather than divide by zero.
    EXPECT_EQ(download.GetDownloadStatus().Percent(), 1.0f);

    const auto load = Addressables::LoadSceneAsync(kTown);
    ASSERT_TRUE(StepUntilDone(load));

    EXPECT_EQ(load.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(load.PercentComplete(), 1.0f);
    EXPECT_EQ(load.GetDownloadStatus().Percent(), 1.0f) << "nothing to fetch counts as downloaded";
    const engine::Scene scene = load.Result().Scene();
    EXPECT_TRUE(scene.isLoaded());
    EXPECT_EQ(scene.name(), "Town");
    EXPECT_EQ(scene.path(), "scenes/Town.scene.json");
    // The scene comes from a bundle and not from the build's list, hence no build index.
    EXPECT_EQ(scene.buildIndex(), -1);
    EXPECT_EQ(SceneManager::GetActiveScene(), scene);
    EXPECT_NE(GameObject::Find("TownRoot"), nullptr);
    EXPECT_TRUE(
        world_.log().Contains(LogLevel::Info, "Content scene activated: 'Scenes/Town' as scene 'Town'"));
    EXPECT_EQ(server_.RequestsFor(kCoastFile), 0u);
}

TEST_F(AddressablesTest, RemoteBundleDownloadsOnceWithAdvancingByteCounts) {
    // Small chunks with pauses spread the transfer over several polls, so the test can see counts
    // between none and all.
    server_.Serve(kCoastFile, coastBytes_, {.chunkBytes = 1500, .pause = 20ms});
    const auto size = Addressables::GetDownloadSizeAsync(kCoast);
    EXPECT_EQ(size.Result(), static_cast<std::int64_t>(coastBytes_.size()));

    const auto download = Addressables::DownloadDependenciesAsync(kCoast);
    std::vector<std::int64_t> seen;
    bool partialWhileRunning = false;
    ASSERT_TRUE(StepUntil([&] {
        const auto status = download.GetDownloadStatus();
        // This keeps the state of the latest poll that saw bytes arriving before the end: the
        // partial file is there and the final file is not. The final file may appear only once the
        // download is complete and verified.
        if (!download.isDone() && status.downloadedBytes > 0)
            partialWhileRunning =
                std::filesystem::exists(PartialCoast()) && !std::filesystem::exists(CachedCoast());
        EXPECT_EQ(status.totalBytes, static_cast<std::int64_t>(coastBytes_.size()));
        // While the download runs, its progress is the share of bytes received. Both values have
        // to describe the same moment, so the status is read once at the top and compared within
        // the same poll.
        EXPECT_NEAR(download.PercentComplete(), download.isDone() ? 1.0f : status.Percent(), 1e-6);
        // Repeated counts are skipped, so the size of the list tells how many different steps were
        // seen. Sorted order then shows that the count did not fall.
        if (seen.empty() || seen.back() != status.downloadedBytes)
            seen.push_back(status.downloadedBytes);
        return download.isDone();
    }));

    EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded) << ContentErrorText(download);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GE(seen.size(), 3u) << "at least one count between none and all";
    EXPECT_EQ(seen.back(), static_cast<std::int64_t>(coastBytes_.size()));
    EXPECT_TRUE(partialWhileRunning) << "the bytes go to the partial file until they are verified";
    EXPECT_TRUE(std::filesystem::exists(CachedCoast()));
    EXPECT_FALSE(std::filesystem::exists(PartialCoast()));
    EXPECT_TRUE(world_.log().Contains(LogLevel::Info, "Content bundle downloaded and verified: 'coast'"));
    // With the bundle in the cache there is nothing left to fetch, although the same query gave
    // the full size before.
    EXPECT_EQ(Addressables::GetDownloadSizeAsync(kCoast).Result(), 0);

    const auto load = Addressables::LoadSceneAsync(kCoast, LoadSceneMode::Single, true);
    ASSERT_TRUE(StepUntilDone(load));
    EXPECT_EQ(load.Status(), AsyncOperationStatus::Succeeded) << ContentErrorText(load);
    EXPECT_NE(GameObject::Find("CoastRoot"), nullptr);
    // The one request is the explicit download; the scene load after it read the cached file.
    EXPECT_EQ(server_.RequestsFor(kCoastFile), 1u);
}

TEST_F(AddressablesTest, LoadSceneDownloadsWhatIsMissingFirstAndStaysBelowNinetyPercentUntilDone) {
    server_.Serve(kCoastFile, coastBytes_, {.chunkBytes = 2000, .pause = 10ms});
    const auto load = Addressables::LoadSceneAsync(kCoast, LoadSceneMode::Additive, true);
    float highest = 0.0f;
    ASSERT_TRUE(StepUntil([&] {
        // Progress is recorded only while the load is running. The finished value would lift the
        // highest above the 0.9 that is checked below.
        if (!load.isDone()) {
            EXPECT_GE(load.PercentComplete(), highest);
            highest = load.PercentComplete();
        }
        return load.isDone();
    }));

    EXPECT_EQ(load.Status(), AsyncOperationStatus::Succeeded) << ContentErrorText(load);
    EXPECT_LE(highest, 0.9f);
    // Together with the ceiling this shows that the download itself moves the progress, and that
    // it does not jump from 0 to done.
    EXPECT_GT(highest, 0.0f);
    EXPECT_EQ(load.GetDownloadStatus().downloadedBytes, static_cast<std::int64_t>(coastBytes_.size()));
    EXPECT_NE(GameObject::Find("CoastRoot"), nullptr);
}

TEST_F(AddressablesTest, OperationsOnOneBundleShareItsDownload) {
    server_.Serve(kCoastFile, coastBytes_, {.chunkBytes = 2000, .pause = 10ms});
    // The second argument releases the handle when the operation completes. Its status can still
    // be read afterwards, while IsValid turns false.
    const auto download = Addressables::DownloadDependenciesAsync(kCoast, true);
    // Started before any frame is stepped, so the download above is still running and the load has
    // to join it. A separate fetch would show up as a second request.
    const auto load = Addressables::LoadSceneAsync(kCoast, LoadSceneMode::Additive);
    ASSERT_TRUE(StepUntil([&] { return download.isDone() && load.isDone(); }));

    EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_FALSE(download.IsValid()) << "released on completion";
    EXPECT_EQ(load.Status(), AsyncOperationStatus::Succeeded) << ContentErrorText(load);
    EXPECT_EQ(server_.RequestsFor(kCoastFile), 1u);
}

// One way to leave out something that remote content needs. The setup is a function so that it
// runs inside the test, after the fixture has made its own settings; the error is a part of the
// expected message.
struct MissingSetup {
    const char* name;
    std::function<void()> apply;
    const char* error;
};

class MissingSetupTest : public ContentFixture, public testing::WithParamInterface<MissingSetup> {};

TEST_P(MissingSetupTest, RemoteContentFailsAndLocalContentStillLoads) {
    // Has to come before the first Addressables call, which already depends on the settings and
    // the data folder.
    GetParam().apply();

    const auto remote = Addressables::LoadSceneAsync(kCoast);
    ASSERT_TRUE(StepUntilDone(remote));
    EXPECT_EQ(remote.Status(), AsyncOperationStatus::Failed);
    EXPECT_THAT(ContentErrorText(remote), HasSubstr(GetParam().error));
    // The failure has to come before the server is contacted.
    EXPECT_EQ(server_.RequestsFor(kCoastFile), 0u);

    // A local bundle needs neither a server address nor a cache folder, so the same broken setup
    // must not stop it.
    const auto local = Addressables::LoadSceneAsync(kTown);
    ASSERT_TRUE(StepUntilDone(local));
    EXPECT_EQ(local.Status(), AsyncOperationStatus::Succeeded) << ContentErrorText(local);
}

// The last argument turns each case's name into the test's suffix, so names may hold only letters,
// digits and underscores and must differ from one another.
INSTANTIATE_TEST_SUITE_P(
    Settings, MissingSetupTest,
    testing::Values(MissingSetup{"NoServerAddress", [] { engine::Settings::SetCurrent(engine::Settings()); },
                                 "BRENLOCH_CONTENT_SERVER_URL"},
                    MissingSetup{"NoDataFolder", [] { engine::Application::SetPersistentDataPath(""); },
                                 "needs a data folder"}),
    [](const testing::TestParamInfo<MissingSetup>& info) { return std::string(info.param.name); });

TEST_F(AddressablesTest, CachedBundleIsReusedOnALaterRunAndRefetchedWhenItNoLongerMatches) {
    ASSERT_TRUE(StepUntilDone(Addressables::DownloadDependenciesAsync(kCoast)));
    engine::Engine::Get().Reset();  // as a new run: nothing of the content system's state is left

    // The fresh content system knows nothing of the earlier download, so a size of 0 has to come
    // from the file in the cache folder.
    EXPECT_EQ(Addressables::GetDownloadSizeAsync(kCoast).Result(), 0);
    const auto load = Addressables::LoadSceneAsync(kCoast);
    ASSERT_TRUE(StepUntilDone(load));
    EXPECT_EQ(load.Status(), AsyncOperationStatus::Succeeded) << ContentErrorText(load);
    EXPECT_EQ(server_.RequestsFor(kCoastFile), 1u);

    // The replacement has exactly the right length, so a comparison of sizes would accept it. Only
    // a check of the bytes themselves can tell that the file no longer matches and has to be
    // fetched again.
    std::ofstream(CachedCoast(), std::ios::binary) << std::string(coastBytes_.size(), 'x');
    EXPECT_EQ(Addressables::GetDownloadSizeAsync(kCoast).Result(),
              static_cast<std::int64_t>(coastBytes_.size()));
    const auto again = Addressables::DownloadDependenciesAsync(kCoast);
    ASSERT_TRUE(StepUntilDone(again));
    EXPECT_EQ(again.Status(), AsyncOperationStatus::Succeeded);
    // One request for the first download and one for the replacement; the load in between added
    // none.
    EXPECT_EQ(server_.RequestsFor(kCoastFile), 2u);
}

// One way in which the server's reply can go wrong. The serve function sets up the reply, and the
// reason is the part of the error text that tells this failure from the others.
struct BrokenDownload {
    const char* name;
    std::function<void(brenloch::test::TestContentServer&, const std::string& bytes)> serve;
    const char* reason;
};

class BrokenDownloadTest : public ContentFixture, public testing::WithParamInterface<BrokenDownload> {};

TEST_P(BrokenDownloadTest, FailsWithAContentErrorAndLeavesNoFileBehind) {
    // The reply replaces the good one before the download starts, so the first request already
    // meets it.
    GetParam().serve(server_, coastBytes_);

    const auto download = Addressables::DownloadDependenciesAsync(kCoast);
    ASSERT_TRUE(StepUntilDone(download));

    EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
    EXPECT_THAT(ContentErrorText(download), HasSubstr("content bundle 'coast' could not be downloaded"));
    EXPECT_THAT(ContentErrorText(download), HasSubstr(GetParam().reason));
    // Neither name may remain: a leftover partial file would be litter, and a final file would
    // pass for a finished bundle.
    EXPECT_FALSE(std::filesystem::exists(PartialCoast()));
    EXPECT_FALSE(std::filesystem::exists(CachedCoast()));

    const auto load = Addressables::LoadSceneAsync(kCoast);
    ASSERT_TRUE(StepUntilDone(load));
    EXPECT_EQ(load.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(GameObject::Find("CoastRoot"), nullptr);
    // Two requests for two operations also show that a failed download does not retry by itself.
    EXPECT_EQ(server_.RequestsFor(kCoastFile), 2u) << "a failed download is tried again on the next request";
}

INSTANTIATE_TEST_SUITE_P(
    Downloads, BrokenDownloadTest,
    testing::Values(
        BrokenDownload{"Refused", [](auto& server, const auto&) { server.Refuse(kCoastFile, 503); },
                       "the server refused it"},
        BrokenDownload{"NotFound", [](auto& server, const auto&) { server.Refuse(kCoastFile, 404); },
                       "the server refused it"},
        BrokenDownload{"Truncated",
                       [](auto& server, const auto& bytes) {
                           // The connection ends after half of the bytes, so the transfer itself
                           // fails before the length or the hash matters.
                           server.Serve(kCoastFile, bytes,
                                        {.chunkBytes = 1000, .cutAfter = bytes.size() / 2});
                       },
                       "the transfer broke off"},
        BrokenDownload{"WrongHash",
                       [](auto& server, const auto& bytes) {
                           // The length is right and every byte is 'x', so the hash is the check
                           // that has to catch it.
                           server.Serve(kCoastFile, std::string(bytes.size(), 'x'), {.chunkBytes = 1000});
                       },
                       "SHA-256 differs"},
        BrokenDownload{"TooShort",
                       [](auto& server, const auto& bytes) { server.Serve(kCoastFile, bytes.substr(10)); },
                       "the catalogue says"},
        BrokenDownload{"TooLong",
                       [](auto& server, const auto& bytes) {
                           // 5000 bytes too many, sent in pieces of 3000, so the surplus arrives
                           // over several chunks and not in one block.
                           server.Serve(kCoastFile, bytes + std::string(5000, ' '), {.chunkBytes = 3000});
                       },
                       "more than the catalogue's"},
        BrokenDownload{"Redirected",
                       [](auto& server, const auto&) { server.Redirect(kCoastFile, "/elsewhere/coast"); },
                       "redirected it (status 302) to '/elsewhere/coast', and downloads do not follow"},
        BrokenDownload{"ServerErrorWithALargeBody",
                       [](auto& server, const auto& bytes) {
                           // The error page is ten times the size of the bundle. The status has to
                           // be the reported reason, not the surplus of bytes that would otherwise
                           // break the size rule.
                           server.Refuse(kCoastFile, 500, std::string(bytes.size() * 10, 'e'));
                       },
                       "the server refused it (status 500)"}),
    [](const testing::TestParamInfo<BrokenDownload>& info) { return std::string(info.param.name); });

// One way for a server to accept a request and then hardly answer it. No reason is needed, since
// both cases have to end with the same error.
struct StalledServer {
    const char* name;
    std::function<void(brenloch::test::TestContentServer&, const std::string& bytes)> serve;
};

// Short limits, so that a stall ends the download within a few seconds.
class StalledDownloadTest : public ContentFixture, public testing::WithParamInterface<StalledServer> {
protected:
    // The new settings replace the whole set, so the server address has to be given again. The
    // fixture's base is built first, so the server already has its address here.
    StalledDownloadTest() {
        engine::Settings::SetCurrent(engine::Settings::Parse(json{{"content_server_url", server_.url()},
                                                                  {"download_stall_bytes_per_second", 100},
                                                                  {"download_stall_seconds", 1}}
                                                                 .dump(),
                                                             "test settings"));
    }
};

TEST_P(StalledDownloadTest, FailsAsAContentErrorAndDeletesItsPartialFile) {
    GetParam().serve(server_, coastBytes_);

    const auto download = Addressables::DownloadDependenciesAsync(kCoast);
    // Waits until the transfer has visibly begun, so that the later check proves a deletion and
    // not a file that was never made. The isDone part ends the wait if the download fails before
    // that.
    ASSERT_TRUE(StepUntil([&] { return std::filesystem::exists(PartialCoast()) || download.isDone(); }));
    ASSERT_TRUE(StepUntilDone(download)) << "the stall limit did not end the download";

    EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
    EXPECT_THAT(ContentErrorText(download), HasSubstr("the transfer broke off (Operation too slow"));
    EXPECT_FALSE(std::filesystem::exists(PartialCoast()));
    EXPECT_FALSE(std::filesystem::exists(CachedCoast()));
}

INSTANTIATE_TEST_SUITE_P(
    Downloads, StalledDownloadTest,
    testing::Values(StalledServer{"NeverAnswers",
                                  [](auto& server, const auto&) { server.Withhold(kCoastFile); }},
                    StalledServer{"SendsAByteASecond",
                                  [](auto& server, const auto& bytes) {
                                      // One byte a second is still progress, but it lies below the
                                      // limit of 100 bytes a second, so it has to count as a
                                      // stall.
                                      server.Serve(kCoastFile, bytes, {.chunkBytes = 1, .pause = 1s});
                                  }}),
    [](const testing::TestParamInfo<StalledServer>& info) { return std::string(info.param.name); });

// A server that sends steadily, above the stall rate, but too slowly for the download's time limit.
class DrippingDownloadTest : public ContentFixture {
protected:
    // Adds a limit of one second on the whole download. The stall limits stay in place but must
    // not be what ends it, since the test serves 2,000 bytes a second against a threshold of 100.
    DrippingDownloadTest() {
        engine::Settings::SetCurrent(engine::Settings::Parse(json{{"content_server_url", server_.url()},
                                                                  {"download_stall_bytes_per_second", 100},
                                                                  {"download_stall_seconds", 1},
                                                                  {"download_time_limit_seconds", 1}}
                                                                 .dump(),
                                                             "test settings"));
        engine::WebRequests::SetFramesWaitOnVirtualClock(true);
        // Frames may wait as long as a download may take. The value is asked for after the new
        // settings are in place, and a shorter wait would let frames go on before the download has
        // failed.
        engine::WebRequests::SetFrameWaitLimit(
            std::chrono::seconds(engine::BundleDownload::TimeLimitSeconds()));
    }
    // The two values are static and outlive the fixture, so they are put back here; otherwise
    // later tests would run with this test's waiting rules.
    ~DrippingDownloadTest() override {
        engine::WebRequests::SetFramesWaitOnVirtualClock(false);
        engine::WebRequests::SetFrameWaitLimit(engine::WebRequests::kDefaultFrameWaitLimit);
    }
};

TEST_F(DrippingDownloadTest, FailsAtTheTimeLimitAndFramesWaitingForItGoOnThen) {
    // 2,000 bytes a second: the whole bundle would take three seconds.
    server_.Serve(kCoastFile, coastBytes_, {.chunkBytes = 200, .pause = 100ms});

    const auto download = Addressables::DownloadDependenciesAsync(kCoast);
    int frames = 0;
    // The frames are counted here instead of using StepUntilDone, because a frame is itself
    // expected to wait for the download. Five are the cap, so frames that do not wait lead to the
    // failed assertion below and not to an endless loop.
    for (; frames < 5 && !download.isDone(); ++frames)
        world_.Step();

    ASSERT_TRUE(download.isDone()) << "frames waiting on the virtual clock waited past the time limit";
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
    EXPECT_THAT(
        ContentErrorText(download),
        HasSubstr(
            "it took longer than the download time limit of 1 s (setting download_time_limit_seconds)"));
    EXPECT_FALSE(std::filesystem::exists(PartialCoast()));
    EXPECT_FALSE(std::filesystem::exists(CachedCoast()));
}

TEST_F(AddressablesTest, PartialFilesOfAnEarlierRunAreRemovedWhenTheCacheOpens) {
    const auto cache = data_.path() / engine::BundleCache::kFolderName;
    std::filesystem::create_directories(cache);
    const auto otherPartial = cache / (std::string("old.bundle.json") + engine::BundleCache::kPartialSuffix);
    const auto otherBundle = cache / "old.bundle.json";
    // Three leftovers: the partial file of a bundle in the catalogue, the partial file of another
    // bundle, and a finished bundle that has to survive.
    for (const auto& file : {PartialCoast(), otherPartial, otherBundle})
        std::ofstream(file, std::ios::binary) << "left over";
    engine::Engine::Get().Reset();  // as a new run

    // The first query after the reset opens the cache, which is when the clean-up runs. The full
    // size shows that the leftover partial file is not taken for a cached bundle.
    EXPECT_EQ(Addressables::GetDownloadSizeAsync(kCoast).Result(),
              static_cast<std::int64_t>(coastBytes_.size()));

    EXPECT_FALSE(std::filesystem::exists(PartialCoast()));
    EXPECT_FALSE(std::filesystem::exists(otherPartial));
    EXPECT_TRUE(std::filesystem::exists(otherBundle)) << "only partial files are removed";
    EXPECT_TRUE(world_.log().Contains(LogLevel::Info, "that an earlier run left behind"));
}

TEST_F(AddressablesTest, UnreachableServerFailsTheDownload) {
    // The settings still hold the server's address, but nobody listens there any more, so the
    // connection itself is refused.
    server_.Stop();
    const auto download = Addressables::DownloadDependenciesAsync(kCoast);
    ASSERT_TRUE(StepUntilDone(download));
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
    EXPECT_THAT(ContentErrorText(download),
                HasSubstr("the transfer broke off (Failed to connect to 127.0.0.1"));
    EXPECT_FALSE(std::filesystem::exists(PartialCoast()));
}

TEST_F(AddressablesTest, UnknownKeyFailsEveryOperationAtOnce) {
    // "Boot" is a scene of the build that the scene manager can load, but it has no key in the
    // catalogue, so it fails just like a made-up name.
    const std::vector<engine::AsyncOperationHandleBase> handles = {
        Addressables::GetDownloadSizeAsync("Scenes/Nowhere"),
        Addressables::DownloadDependenciesAsync("Scenes/Nowhere"),
        Addressables::LoadSceneAsync("Scenes/Nowhere"), Addressables::LoadSceneAsync("Boot")};
    for (const auto& handle : handles) {
        // No frame is stepped before this check: an unknown key has to fail within the call
        // itself.
        EXPECT_TRUE(handle.isDone());
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
        EXPECT_THAT(ContentErrorText(handle), HasSubstr("has no scene with the key"));
    }
}

TEST_F(AddressablesTest, SceneWithErrorsOrAnUnreadableCatalogueFails) {
    // The status is read right after the call, so an unusable document has to be found when the
    // load starts and not at activation.
    const auto broken = Addressables::LoadSceneAsync(kBroken);
    EXPECT_EQ(broken.Status(), AsyncOperationStatus::Failed);
    EXPECT_THAT(ContentErrorText(broken), HasSubstr("is not a scene document"));

    // Nothing in this test has loaded the town bundle yet, so the load below reads the damaged
    // file.
    WriteContent("bundles/town.bundle.json", "{not json");
    const auto unreadable = Addressables::LoadSceneAsync(kTown);
    EXPECT_EQ(unreadable.Status(), AsyncOperationStatus::Failed);
    EXPECT_THAT(ContentErrorText(unreadable), HasSubstr("content bundle 'town' is not a JSON object"));

    // The loads above have already read the catalogue. The reset drops it, so the next call has to
    // read the one written below.
    engine::Engine::Get().Reset();
    // This is well-formed JSON, so the refusal comes from what it says: a bundle file whose path
    // leads up out of its folder.
    WriteContent(engine::SceneCatalog::kFileName, R"({"bundles": [{"name": "x", "file": "../x.json"}]})");
    const auto noCatalogue = Addressables::GetDownloadSizeAsync(kTown);
    EXPECT_EQ(noCatalogue.Status(), AsyncOperationStatus::Failed);
    EXPECT_THAT(ContentErrorText(noCatalogue), HasSubstr("the content catalogue cannot be read"));
    // Two more frames give a late activation the chance to show itself; no object may appear.
    world_.Step(2);
    EXPECT_EQ(GameObject::Find("TownRoot"), nullptr);
}

TEST_F(AddressablesTest, HeldActivationCreatesTheObjectsOnlyOnActivateAsync) {
    // The last argument holds the activation back. The load then succeeds once the content is
    // ready, and its scene stays invalid until ActivateAsync has run.
    const auto load = Addressables::LoadSceneAsync(kTown, LoadSceneMode::Additive, false);
    ASSERT_TRUE(StepUntilDone(load));
    EXPECT_EQ(load.Status(), AsyncOperationStatus::Succeeded);
    // Frames alone must not create the objects, however many pass.
    world_.Step(3);
    EXPECT_EQ(GameObject::Find("TownRoot"), nullptr);
    EXPECT_FALSE(load.Result().Scene().IsValid());

    const auto activation = load.Result().ActivateAsync();
    // A second call returns the operation already under way, so the objects cannot be created
    // twice. It finishes with the next frame, not within the call.
    EXPECT_EQ(load.Result().ActivateAsync(), activation) << "one activation";
    EXPECT_FALSE(activation->isDone());
    world_.Step();

    EXPECT_TRUE(activation->isDone());
    EXPECT_NE(GameObject::Find("TownRoot"), nullptr);
    EXPECT_TRUE(load.Result().Scene().isLoaded());
    EXPECT_TRUE(world_.log().Contains(LogLevel::Info, "Content scene activated: 'Scenes/Town'"));
}

TEST_F(AddressablesTest, UnloadTakesTheSceneDownAndReleasesItsHandles) {
    // Another scene has to stay loaded, since the only loaded scene cannot be unloaded. The
    // additive load below keeps this one.
    ASSERT_TRUE(SceneManager::LoadScene("Boot").IsValid()) << "build scenes load through the scene manager";
    const auto load = Addressables::LoadSceneAsync(kTown, LoadSceneMode::Additive);
    ASSERT_TRUE(StepUntilDone(load));
    // The scene is copied out now because unloading releases the load handle; the copy can still
    // be asked afterwards whether it is loaded.
    const engine::Scene town = load.Result().Scene();
    ASSERT_TRUE(town.isLoaded());

    const auto unload = Addressables::UnloadSceneAsync(load);
    ASSERT_TRUE(StepUntilDone(unload));

    EXPECT_EQ(unload.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_FALSE(town.isLoaded());
    EXPECT_EQ(GameObject::Find("TownRoot"), nullptr);
    EXPECT_NE(GameObject::Find("BootRoot"), nullptr);
    // Unloading releases two handles: its own on completion, and that of the load it undid.
    EXPECT_FALSE(unload.IsValid());
    EXPECT_FALSE(load.IsValid());

    // Unloading the same scene twice is reported as a failed operation at once, not as a crash or
    // a silent success.
    const auto again = Addressables::UnloadSceneAsync(load.Result());
    EXPECT_EQ(again.Status(), AsyncOperationStatus::Failed);
    EXPECT_THAT(ContentErrorText(again), HasSubstr("it is not loaded"));
}

TEST_F(AddressablesTest, TheOnlyLoadedSceneCannotBeUnloaded) {
    // Single mode replaces whatever was loaded, which leaves the town as the only scene.
    const auto load = Addressables::LoadSceneAsync(kTown, LoadSceneMode::Single);
    ASSERT_TRUE(StepUntilDone(load));
    // The refusal comes without a frame being stepped, and it leaves the scene and its load handle
    // as they were.
    const auto unload = Addressables::UnloadSceneAsync(load.Result(), false);
    EXPECT_EQ(unload.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(load.Result().Scene().isLoaded());
}

}  // namespace
}  // namespace brenloch::test::content_test
