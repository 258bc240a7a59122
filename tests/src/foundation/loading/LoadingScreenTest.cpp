/*
 * Runs the loading screen and its reveal panel through their start: resending stored records to a
 * fake backend, waiting for the version check, then loading a scene and activating it. Three
 * fixtures split the work. The first has a signed-in player and measures uploads against the
 * world's clock, the second adds a version check, a dialog and a panel to it, and the third uses a
 * content sandbox with a local scene and one served over loopback. In the version tests the screen
 * has no scene reference, so the error logged for that is the sign that loading began.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/app/Application.h"
#include "platform/core/app/Settings.h"
#include "platform/core/assets/ContentFolder.h"
#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/loading/screen/DownloadProgressView.h"
#include "src/foundation/loading/screen/LoadingScreen.h"
#include "src/foundation/loading/screen/RevealPanel.h"
#include "src/foundation/loading/services/SceneLoadingService.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/version/VersionCheck.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/support/ScopedEnvironmentVariable.h"
#include "tests/support/TestContentServer.h"
#include "tests/support/foundation/ContentSandbox.h"
#include "tests/support/foundation/FakeBackend.h"
#include "tests/support/foundation/FrameDriver.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using P = BackendProtocol;
using brenloch::test::window_scene::MakeComponent;
using brenloch::test::window_scene::MakeWindow;
using engine::LogLevel;

// Making the panel hides both the window and the busy indicator. Reveal shows them once, and a
// window closed afterwards stays closed when Reveal is called again.
TEST(RevealPanelTest, HidesTheWindowUntilRevealAndOpensItOnce) {
    brenloch::test::EngineWorld world;
    auto window = MakeWindow<UiWindow>("Panel");
    auto busy = engine::GameObject::Create("Busy");
    auto panel = MakeComponent<RevealPanel>("Reveal", [&](RevealPanel& p) {
        p.window = window;
        p.busyIndicator = busy;
    });
    EXPECT_FALSE(window->gameObject().activeSelf());
    // The window is hidden in three ways: its object is inactive, its alpha is 0 and it lets
    // raycasts through.
    EXPECT_EQ(window->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_FALSE(window->GetComponent<engine::CanvasGroup>()->blocksRaycasts());
    EXPECT_FALSE(busy->activeSelf());

    panel->Reveal();
    EXPECT_TRUE(busy->activeSelf());
    EXPECT_TRUE(window->gameObject().activeSelf());
    EXPECT_TRUE(window->isOpen);

    window->Close();
    // The second call must not reopen a window that has been closed in the meantime.
    panel->Reveal();
    EXPECT_FALSE(window->isOpen);
    panel->HideBusy();
    EXPECT_FALSE(busy->activeSelf());
}

// A signed-in player with stored records, and the loading screen's scene.
class LoadingScreenTest : public ::testing::Test {
protected:
    // The backend, the session token and the stored profile are set up before a test makes its
    // screen. The version 1.2.3 is what the version tests compare the backend's record with.
    LoadingScreenTest() {
        backend.Install();
        backend.SetSessionToken("token");
        SaveStore::SaveAll(ProfileRecord{.sessionToken = "token", .serverProfile = ServerProfile{}});
        engine::Application::SetVersion("1.2.3");
    }
    ~LoadingScreenTest() override {
        // Quitting ends the resending that may still be waiting in a pause, and the drain finishes
        // requests in flight while the backend and the world still exist. The application state is
        // global, so it is reset for the next test.
        engine::Engine::Get().SendApplicationQuit();
        test::DrainWebRequests(world);
        engine::Application::ResetState();
    }

    static void StoreRecords() {
        // The records mix entries to send with entries to skip: two of three checkpoints are
        // reached, and two of three tasks are not yet synced. The checkpoints are stored with
        // level 3 first, so the order of sending can be told from the order of storage.
        SaveStore::Save(SaveKeys::kCheckpoints,
                        std::vector<CheckpointRecord>{{.level = 3, .id = "c3", .reached = true},
                                                      {.level = 2, .id = "unreached"},
                                                      {.level = 1, .id = "c1", .reached = true}});
        SaveStore::Save(SaveKeys::kTasks, std::vector<TaskRecord>{{.id = "t1", .score = 5},
                                                                  {.id = "t2", .synced = true},
                                                                  {.id = "t3", .score = 7}});
        SaveStore::Save(SaveKeys::kProgress, std::vector<ProgressEntry>{{"p1", true}, {"p2", false}});
        SaveStore::Save(SaveKeys::kLevels,
                        std::vector<LevelRecord>{{nullptr, "first", 1}, {nullptr, "second", 2}});
    }

    engine::Ref<LoadingScreen> MakeScreen(const std::function<void(LoadingScreen&)>& configure = {}) {
        return MakeComponent<LoadingScreen>("LoadingScreen", configure);
    }

    // The number of ticket requests on each upload path once the clock reached `seconds`.
    std::vector<std::size_t> TicketsAt(double seconds) {
        // The argument is a reading of the clock, not a span: after a call with 9.5, a call with
        // 10.5 runs one more second. Calls must therefore go forward in time.
        test::RunFramesFor(world, seconds - world.clock().Now());
        // Requests already started are finished before counting, so the numbers do not depend on
        // how quickly the replies come.
        test::DrainWebRequests(world);
        return {backend.Received(P::kCheckpointTicketPath).size(),
                backend.Received(P::kTaskTicketPath).size(), backend.Received(P::kProgressTicketPath).size(),
                backend.Received(P::kLevelTicketPath).size()};
    }

    brenloch::test::EngineWorld world;
    test::SaveStoreSandbox sandbox;
    test::FakeBackend backend;
};

TEST_F(LoadingScreenTest, ResendsStoredRecordsOneAtATimeWithPauses) {
    StoreRecords();
    MakeScreen();
    world.Step();

    struct Checkpoint {
        double seconds;
        std::vector<std::size_t> tickets;  // checkpoints, tasks, progress, levels
    };
    // The points lie on both sides of the expected sends. The second checkpoint goes out between
    // 9.5 and 10.5 s, the first task between 19.5 and 20.5 s and the second between 25.5 and 26.5
    // s, which gives a pause of about 10 s after a checkpoint and 6 s after a task. The last
    // point, at 70 s, shows that nothing is sent twice.
    const std::vector<Checkpoint> timeline = {
        {0.5, {1, 0, 0, 0}},  {9.5, {1, 0, 0, 0}},  {10.5, {2, 0, 0, 0}}, {19.5, {2, 0, 0, 0}},
        {20.5, {2, 1, 0, 0}}, {25.5, {2, 1, 0, 0}}, {26.5, {2, 2, 0, 0}}, {31.5, {2, 2, 0, 0}},
        {32.5, {2, 2, 1, 0}}, {38.5, {2, 2, 2, 0}}, {43.5, {2, 2, 2, 0}}, {44.5, {2, 2, 2, 1}},
        {50.5, {2, 2, 2, 2}}, {70.0, {2, 2, 2, 2}},
    };
    for (const Checkpoint& point : timeline)
        EXPECT_EQ(TicketsAt(point.seconds), point.tickets) << "at " << point.seconds << " s";

    const auto checkpoints = backend.AcceptedItems(P::kCheckpointPath);
    ASSERT_EQ(checkpoints.size(), 2u);
    // Level 1 arrives before level 3 although it was stored after it, and the unreached checkpoint
    // of level 2 is left out.
    EXPECT_EQ(checkpoints[0]["id"], "c1");
    EXPECT_EQ(checkpoints[1]["id"], "c3");
    const auto tasks = backend.AcceptedItems(P::kTaskPath);
    ASSERT_EQ(tasks.size(), 2u);
    // The task t2 is marked as synced, so it is skipped.
    EXPECT_EQ(tasks[0]["id"], "t1");
    EXPECT_EQ(tasks[1]["id"], "t3");
    EXPECT_EQ(backend.AcceptedItems(P::kLevelPath).size(), 2u);
    EXPECT_TRUE(backend.Rejections().empty());
    // Sending a level again does not store it again.
    EXPECT_EQ(SaveStore::GetLevelRecords().size(), 2u);
    EXPECT_TRUE(world.log().Contains(LogLevel::Info, LoadingScreen::kSyncStartText));
    EXPECT_TRUE(world.log().Contains(LogLevel::Info, "Reached checkpoints to send: 2"));
    // This line counts the stored tasks, the synced one included, while the checkpoint line above
    // counts just the reached ones.
    EXPECT_TRUE(world.log().Contains(LogLevel::Info, "Task records: 3"));
}

TEST_F(LoadingScreenTest, ResendingGoesOnAfterTheScreenIsGone) {
    StoreRecords();
    auto screen = MakeScreen();
    world.Step();
    // At 2 s the first checkpoint has gone out and the second is still waiting for its pause to
    // end.
    TicketsAt(2.0);
    engine::Object::Destroy(&screen->gameObject());
    // The second checkpoint goes out after the screen's object is destroyed, so the sequence must
    // not depend on the component being alive.
    EXPECT_EQ(TicketsAt(10.5)[0], 2u);
}

TEST_F(LoadingScreenTest, ResendingEndsQuietlyWhenTheApplicationQuits) {
    StoreRecords();
    MakeScreen();
    world.Step();
    TicketsAt(2.0);
    engine::Engine::Get().SendApplicationQuit();
    // Without the quit, the timeline above would give two checkpoints and two tasks by 30 s. The
    // count stays at the one sent before it.
    EXPECT_EQ(TicketsAt(30.0), (std::vector<std::size_t>{1, 0, 0, 0}));
    // The waiting sequence ends without an exception reaching the log.
    EXPECT_EQ(world.log().Count(LogLevel::Exception), 0u);
}

TEST_F(LoadingScreenTest, WithoutASceneReferenceTheLoadEndsWithOneError) {
    auto screen = MakeScreen();
    world.Step(2);
    EXPECT_EQ(world.log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, LoadingScreen::kNoReferenceText));
    // With no load there is nothing to activate, and the call returns null instead of failing.
    EXPECT_EQ(screen->ActivateLoadedScene(), nullptr);
}

// The loading screen behind the version check, against the backend's version record.
class LoadingScreenVersionTest : public LoadingScreenTest {
protected:
    // Builds the scene around the given backend record. The reply is scripted first, so the check
    // finds it on its first request, and the screen is made last because it refers to the check
    // and the panel.
    void MakeScene(const std::string& backendVersion, bool mandatory) {
        backend.SetScript(P::kVersionPath,
                          {200, ToIndentedJsonText(VersionRecord{backendVersion, nullptr, mandatory})});
        dialog = MakeWindow<DialogPopup>("Dialog", [](DialogPopup& d) {
            d.dismissButton = engine::GameObject::Create("Dismiss")->AddComponent<engine::Button>();
        });
        // The dialog starts out inactive, so a dialog found open later was opened by the version
        // check.
        dialog->gameObject().SetActive(false);
        auto check = MakeComponent<VersionCheck>("VersionCheck", [&](VersionCheck& c) { c.dialog = dialog; });
        panelWindow = MakeWindow<UiWindow>("Panel");
        busy = engine::GameObject::Create("Busy");
        auto panel = MakeComponent<RevealPanel>("Reveal", [&](RevealPanel& p) {
            p.window = panelWindow;
            p.busyIndicator = busy;
        });
        MakeScreen([&](LoadingScreen& screen) {
            screen.versionCheck = check;
            screen.revealPanel = panel;
        });
    }
    // Steps frames until the condition holds; the result tells whether it did, which is why
    // callers assert it.
    bool RunUntil(const std::function<bool()>& done) { return test::RunFramesUntil(world, done); }

    engine::Ref<DialogPopup> dialog;
    engine::Ref<UiWindow> panelWindow;
    engine::Ref<engine::GameObject> busy;
};

TEST_F(LoadingScreenVersionTest, MandatoryUpdateKeepsThePanelHiddenAndNothingLoads) {
    MakeScene("2.0", true);
    // The busy indicator is on while the version check is waiting for its reply.
    EXPECT_TRUE(busy->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return dialog->isOpen; }));
    // Five further frames give the panel and the load time to start if the mandatory update did
    // not hold them back.
    world.Step(5);
    EXPECT_FALSE(busy->activeSelf());
    EXPECT_FALSE(panelWindow->gameObject().activeSelf());
    // A load that had started would have logged this text, as the screen has no scene reference.
    EXPECT_FALSE(world.log().Contains(LogLevel::Error, LoadingScreen::kNoReferenceText));
}

TEST_F(LoadingScreenVersionTest, OptionalUpdateRevealsThePanelOnceTheDialogIsClosed) {
    MakeScene("1.3", false);
    ASSERT_TRUE(RunUntil([&] { return dialog->isOpen; }));
    // An optional update also holds the panel back while its dialog is open; the difference shows
    // once the dialog is dismissed.
    world.Step(5);
    EXPECT_FALSE(panelWindow->gameObject().activeSelf());

    dialog->dismissButton->onClick().Invoke();
    world.Step(2);
    EXPECT_TRUE(panelWindow->isOpen);
    EXPECT_TRUE(busy->activeSelf());
    // The error shows that the start went on as far as the load.
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, LoadingScreen::kNoReferenceText));
}

TEST_F(LoadingScreenVersionTest, CurrentVersionRevealsThePanelWithoutADialog) {
    MakeScene("1.2.3", false);
    ASSERT_TRUE(RunUntil([&] { return panelWindow->isOpen; }));
    EXPECT_FALSE(dialog->isOpen);
}

TEST_F(LoadingScreenVersionTest, VersionCheckThatHasNotWokenIsLoggedAndTheStartGoesOn) {
    auto asleep = engine::GameObject::Create("Asleep");
    // An inactive object does not wake its components, so the screen gets a version check that is
    // not ready to be asked.
    asleep->SetActive(false);
    auto check = asleep->AddComponent<VersionCheck>();
    panelWindow = MakeWindow<UiWindow>("Panel");
    // The busy indicator is left unset here, so the panel must also open without one.
    auto panel = MakeComponent<RevealPanel>("Reveal", [&](RevealPanel& p) { p.window = panelWindow; });
    MakeScreen([&](LoadingScreen& screen) {
        screen.versionCheck = check;
        screen.revealPanel = panel;
    });
    ASSERT_TRUE(RunUntil([&] { return panelWindow->isOpen; }));
    // The failed check is logged as an exception, but it does not keep the panel hidden.
    EXPECT_TRUE(world.log().Contains(LogLevel::Exception, "before it woke"));
}

// The loading screen on a content folder with a local scene and a remote one served on loopback.
class LoadingScreenContentTest : public ::testing::Test {
protected:
    static constexpr const char* kLocalKey = "Scenes/Harbour";
    static constexpr const char* kRemoteKey = "Scenes/Cliffs";

    // One reading of the progress view. The comparison is exact in all three fields, which lets
    // RunUntilLoaded drop repeated readings.
    struct Shown {
        std::string status;
        float bar;
        std::string size;
        bool operator==(const Shown&) const = default;
    };

    // Small chunks with a pause between them stretch the download over several frames, so the view
    // can be seen in its downloading state.
    LoadingScreenContentTest() {
        content.AddLocalScene(kLocalKey, "HarbourRoot");
        content.AddRemoteScene(kRemoteKey, "CliffsRoot", server,
                               {.chunkBytes = 64, .pause = std::chrono::milliseconds(2)});
    }

    // The loading screen survives the scene change, so that it can be asked again afterwards.
    engine::Ref<LoadingScreen> MakeScreen(const std::string& key) {
        auto view = MakeComponent<DownloadProgressView>("Progress", [](DownloadProgressView& v) {
            v.bar = engine::GameObject::Create("Bar")->AddComponent<engine::Slider>();
            v.statusText = engine::GameObject::Create("Status")->AddComponent<engine::Text>();
            v.sizeText = engine::GameObject::Create("Size")->AddComponent<engine::Text>();
        });
        // The view and its three controls are separate root objects, so each must be kept on its
        // own. If one went with the old scene, the readings taken after the change would fail.
        engine::Object::DontDestroyOnLoad(view->gameObject());
        engine::Object::DontDestroyOnLoad(view->bar->gameObject());
        engine::Object::DontDestroyOnLoad(view->statusText->gameObject());
        engine::Object::DontDestroyOnLoad(view->sizeText->gameObject());
        auto screen = MakeComponent<LoadingScreen>("LoadingScreen", [&](LoadingScreen& s) {
            s.progressView = view;
            s.sceneReference = engine::AssetReference(key);
        });
        engine::Object::DontDestroyOnLoad(screen->gameObject());
        return screen;
    }

    // What the view showed, one entry per change, until the root object of the loaded scene exists.
    std::vector<Shown> RunUntilLoaded(const LoadingScreen& screen, const std::string& rootName) {
        std::vector<Shown> shown;
        // The limit is in real time because the content server works in real time. On a timeout
        // the loop just ends, so callers must check that the root object exists.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (engine::GameObject::Find(rootName) == nullptr && std::chrono::steady_clock::now() < end) {
            world.Step();
            const DownloadProgressView& view = *screen.progressView;
            const Shown now{view.statusText->text(), view.bar->value(), view.sizeText->text()};
            if (shown.empty() || !(shown.back() == now))
                shown.push_back(now);
            // The short sleep gives the server time to deliver between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return shown;
    }

    brenloch::test::EngineWorld world;
    test::SaveStoreSandbox sandbox;
    test::ContentSandbox content;
    brenloch::test::TestContentServer server;
    // The variable takes its value from the server's address, so the server must be declared
    // before it. Both are ready before the constructor's body runs and before a screen is made.
    brenloch::test::ScopedEnvironmentVariable contentServer{
        engine::Settings::VariableName("content_server_url"), (server.url() + "/").c_str()};
};

TEST_F(LoadingScreenContentTest, SceneOnTheDeviceLoadsWithoutDownloadingAndActivatesOnce) {
    auto screen = MakeScreen(kLocalKey);
    const std::vector<Shown> shown = RunUntilLoaded(*screen, "HarbourRoot");

    ASSERT_NE(engine::GameObject::Find("HarbourRoot"), nullptr);
    ASSERT_FALSE(shown.empty());
    for (const Shown& entry : shown) {
        EXPECT_NE(entry.status, DownloadProgressView::kDownloadingText);
        EXPECT_EQ(entry.size, "");
    }
    // The last entry is left out: up to then the bar may not pass the share kept for loading, and
    // the final entry must be full. The list is known to be non-empty here, so the last entry
    // exists.
    for (std::size_t i = 0; i + 1 < shown.size(); ++i)
        EXPECT_LE(shown[i].bar, SceneLoadingService::kLoadedProgress);
    EXPECT_EQ(shown.back().bar, 1.0f);
    EXPECT_TRUE(screen->sceneReady);
    EXPECT_TRUE(screen->activationStarted);
    // The activation was asked for once, when the scene was ready.
    EXPECT_EQ(screen->ActivateLoadedScene(), nullptr);
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0u);
}

TEST_F(LoadingScreenContentTest, RemoteSceneIsDownloadedWithByteCountsThenLoaded) {
    auto screen = MakeScreen(kRemoteKey);
    const std::vector<Shown> shown = RunUntilLoaded(*screen, "CliffsRoot");

    ASSERT_NE(engine::GameObject::Find("CliffsRoot"), nullptr);
    // The first reading with the downloading text must also carry a byte count in its size text.
    const auto downloading = std::find_if(shown.begin(), shown.end(), [](const Shown& entry) {
        return entry.status == DownloadProgressView::kDownloadingText;
    });
    ASSERT_NE(downloading, shown.end());
    EXPECT_FALSE(downloading->size.empty());
    EXPECT_EQ(shown.back().bar, 1.0f);
    // The remote file is fetched exactly once, so the load after the download uses the stored
    // copy.
    EXPECT_EQ(server.RequestsFor(test::ContentSandbox::RemoteFileOf(kRemoteKey)), 1u);
}

TEST_F(LoadingScreenContentTest, AnUnreadableLocalBundleEndsWithOneErrorGivingItsCause) {
    const auto bundle =
        engine::ContentFolder::root() / "bundles" / test::ContentSandbox::RemoteFileOf(kLocalKey);
    // The cases run in order on the same file: the first overwrites it with broken text, the
    // second removes it and puts a directory in its place.
    const struct {
        const char* damage;
        std::function<void()> apply;
        const char* cause;
    } cases[] = {
        {"not JSON", [&] { std::ofstream(bundle) << "{oops"; }, "is not a JSON object"},
        {"a directory",
         [&] {
             std::filesystem::remove(bundle);
             std::filesystem::create_directory(bundle);
         },
         "it is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        c.apply();
        // Clearing the log makes the count of one error apply to this case alone.
        world.log().Clear();
        auto screen = MakeScreen(kLocalKey);
        world.Step(10);
        EXPECT_EQ(world.log().Count(LogLevel::Error), 1u);
        EXPECT_TRUE(
            world.log().Contains(LogLevel::Error, "Loading the scene 'Scenes/Harbour' failed. Cause: "));
        EXPECT_TRUE(world.log().Contains(LogLevel::Error, c.cause));
        EXPECT_FALSE(screen->sceneReady);
        // The screen is marked to survive scene changes, so it is removed at once, before the next
        // case makes its own.
        engine::Object::DestroyImmediate(&screen->gameObject());
    }
}

TEST_F(LoadingScreenContentTest, UnknownKeyEndsWithOneLoadError) {
    auto screen = MakeScreen("Scenes/Nowhere");
    world.Step(10);
    EXPECT_EQ(world.log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Scenes/Nowhere"));
    EXPECT_FALSE(screen->sceneReady);
    // A failed load leaves nothing to activate, just as a missing reference does.
    EXPECT_EQ(screen->ActivateLoadedScene(), nullptr);
}

}  // namespace
}  // namespace brenloch
