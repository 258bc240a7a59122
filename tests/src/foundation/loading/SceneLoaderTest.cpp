/*
 * Tests the path from a scene name to a loaded scene: SceneLoader opens the covering windows,
 * restores the time scale and asks its loading service for the scene, and on failure logs an error
 * and shows a banner. Most tests replace the service with a fake whose loads stay pending until
 * the test completes, fails or cancels them, then step the world so that the loader can react.
 * Further fixtures run the loader on real content and let StartupScene choose the first scene. The
 * rest covers reading level numbers from scene names and the banner's own timing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/async/OperationCanceledError.h"
#include "platform/core/async/TaskCompletionSource.h"
#include "platform/core/loop/Time.h"
#include "platform/core/scene/SceneManager.h"
#include "src/foundation/backend/ReplyFieldLimits.h"
#include "src/foundation/loading/startup/LaunchState.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/foundation/loading/startup/StartupScene.h"
#include "src/foundation/loading/startup/TransitionOverlay.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/windows/WindowManager.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/support/NestedError.h"
#include "tests/support/foundation/ContentSandbox.h"
#include "tests/support/foundation/FrameDriver.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace {

using brenloch::LoadProgress;
using brenloch::SceneLoader;
using brenloch::TransitionOverlay;
using brenloch::UiWindow;
using brenloch::WindowManager;
using brenloch::test::window_scene::MakeComponent;
using brenloch::test::window_scene::MakeWindow;

// Records each load and leaves it pending until the test finishes it.
class FakeLoadingService : public brenloch::ISceneLoadingService {
public:
    // One load as the loader asked for it. The sink lets a test report progress as the service
    // would, and the completion lets it decide how the load ends.
    struct Request {
        std::string key;
        engine::LoadSceneMode mode;
        brenloch::ProgressSink* sink;
        engine::TaskCompletionSource<engine::SceneInstance> completion;
    };

    // The returned task ends only through the stored completion. The cancellation token is
    // ignored, so a test that wants a cancelled load must cancel the completion.
    engine::Task<engine::SceneInstance> Load(std::string key, engine::LoadSceneMode mode,
                                             brenloch::ProgressSink* sink,
                                             engine::CancellationToken) override {
        requests.push_back({std::move(key), mode, sink, {}});
        return requests.back().completion.task();
    }

    std::vector<Request> requests;
};

// A sink that is also a component, so it can be destroyed with its object or its scene while a
// load is still running.
class RecordingSink : public engine::MonoBehaviour, public brenloch::ProgressSink {
public:
    void Report(const LoadProgress& progress) override { reports.push_back(progress); }
    std::vector<LoadProgress> reports;
};

// Each trigger is taken at once, from whatever state: Open shows the banner, Close hides it.
constexpr const char* kBannerController = R"({
  "parameters": [ { "name": "Open", "type": "Trigger" }, { "name": "Close", "type": "Trigger" } ],
  "layers": [ {
    "name": "Base Layer",
    "states": [ { "name": "Hidden", "length": 1.0, "loop": true }, { "name": "Shown", "length": 1.0, "loop": true } ],
    "transitions": [
      { "anyState": true, "to": "Shown", "duration": 0, "conditions": [ { "parameter": "Open", "mode": "If" } ] },
      { "anyState": true, "to": "Hidden", "duration": 0, "conditions": [ { "parameter": "Close", "mode": "If" } ] }
    ] } ]
})";

// The animator is added to the overlay's own object but not assigned to it; BannerShown reads it
// through the overlay, so the overlay must find it by itself. The Text used as the layout
// behaviour merely serves as something that can be switched off and on.
engine::Ref<TransitionOverlay> MakeOverlay() {
    return MakeComponent<TransitionOverlay>("Overlay", [](TransitionOverlay& overlay) {
        auto animator = overlay.gameObject().AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(
            engine::AnimatorController::Parse(kBannerController, "banner"));
        overlay.label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        overlay.layoutBehaviour = engine::GameObject::Create("Layout")->AddComponent<engine::Text>();
    });
}

// Asks the animator's state on the first layer, so it follows the triggers the overlay sets and
// not the label's text.
bool BannerShown(const TransitionOverlay& overlay) {
    return overlay.animator->GetCurrentAnimatorStateInfo(0).IsName("Shown");
}

class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        // The flag is static and would otherwise keep the value from an earlier test.
        brenloch::LaunchState::StartedAsGuest = false;
        curtain = NamedWindow(std::string(WindowManager::kCurtainWindowName));
        loading = NamedWindow(std::string(SceneLoader::kLoadingWindowName));
        // The manager is given both windows, so they have to exist before it. The loader opens
        // them through it.
        MakeComponent<WindowManager>("Windows", [&](WindowManager& manager) {
            manager.windows = {curtain, loading};
            for (auto& hud : manager.hudObjects)
                hud = engine::GameObject::Create("Hud");
        });
        overlay = MakeOverlay();
        sink = MakeComponent<RecordingSink>("Sink");
        loader = MakeComponent<SceneLoader>("Loader", [&](SceneLoader& l) {
            l.failureOverlay = overlay;
            l.progressSink = sink;
        });
        // Put in place before a test asks for a load, so requests end up in the fake and no
        // content is needed.
        loader->loadingService = service;
        world.Step();
    }
    // The time scale is global, and several tests change it.
    ~SceneLoaderTest() override { engine::Time::SetTimeScale(1.0f); }

    static engine::Ref<UiWindow> NamedWindow(const std::string& name) {
        return MakeWindow<UiWindow>(name, [&](UiWindow& w) { w.windowName = name; });
    }

    brenloch::test::EngineWorld world;
    std::shared_ptr<FakeLoadingService> service = std::make_shared<FakeLoadingService>();
    engine::Ref<UiWindow> curtain;
    engine::Ref<UiWindow> loading;
    engine::Ref<TransitionOverlay> overlay;
    engine::Ref<RecordingSink> sink;
    engine::Ref<SceneLoader> loader;
};

TEST_F(SceneLoaderTest, LoadCoversTheScreenUnpausesAndRequestsTheSceneKeyAlone) {
    // The game is paused, so the later value of 1 shows that the load set it back.
    engine::Time::SetTimeScale(0.0f);
    loader->LoadScene("Level3").Forget();
    // A second load while the first is pending is passed on too, so two requests are expected.
    loader->LoadScene("Level4").Forget();

    EXPECT_EQ(SceneLoader::Instance(), loader);
    EXPECT_TRUE(curtain->isOpen);
    EXPECT_TRUE(loading->isOpen);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // No frame was stepped: the windows, the time scale and the requests are all handled within
    // the call.
    ASSERT_EQ(service->requests.size(), 2u);
    // The key is the scene name behind the folder prefix, with nothing else added.
    EXPECT_EQ(service->requests[0].key, "Scenes/Level3");
    EXPECT_EQ(service->requests[1].key, "Scenes/Level4");
    EXPECT_EQ(service->requests[0].mode, engine::LoadSceneMode::Single);

    const LoadProgress progress(brenloch::LoadPhase::Loading, 0.5f, 0, 0, std::nullopt);
    // A report given to the sink in the request must arrive unchanged at the scene's own sink.
    service->requests[0].sink->Report(progress);
    EXPECT_THAT(sink->reports, testing::ElementsAre(progress));
}

TEST_F(SceneLoaderTest, SinkDestroyedDuringTheLoadIsNotReportedTo) {
    loader->LoadScene("Level3").Forget();
    engine::Object::DestroyImmediate(&sink->gameObject());
    // The sink handed to the service must stay usable after the component is gone and drop the
    // report. The test passes if this call returns.
    service->requests[0].sink->Report(LoadProgress{});
    SUCCEED();
}

TEST_F(SceneLoaderTest, FailedLoadLogsOnceShowsTheFailureAndClosesItSixSecondsLaterUnscaled) {
    loader->LoadScene("Level3").Forget();
    // Failing the completion stands for the service's error; the steps after it let the waiting
    // loader log it and show the banner.
    service->requests[0].completion.TrySetException(
        std::make_exception_ptr(std::runtime_error("no such key")));
    world.Step(2);

    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "Level3"));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "no such key"));
    EXPECT_EQ(overlay->label->text(), SceneLoader::kFailureText);
    EXPECT_TRUE(BannerShown(*overlay));
    // A failed load leaves the screen covered, as no scene has taken over.
    EXPECT_TRUE(curtain->isOpen);
    EXPECT_TRUE(loading->isOpen);

    // A slow game clock: the close must come on real time.
    engine::Time::SetTimeScale(0.25f);
    // The two steps reach 0.3 s before the delay and then 0.1 s after it. On the game clock just a
    // quarter of that time would have passed, and the banner would still be shown.
    world.StepSeconds(TransitionOverlay::kCloseDelaySeconds - 0.3);
    EXPECT_TRUE(BannerShown(*overlay));
    world.StepSeconds(0.4);
    EXPECT_FALSE(BannerShown(*overlay));
    // Closing the banner does not uncover the screen.
    EXPECT_TRUE(curtain->isOpen);
}

TEST_F(SceneLoaderTest, FailedLoadLogsTheCauseNestedInItsError) {
    loader->LoadScene("Level3").Forget();
    // The outer error names the scene and the nested one gives the reason. Both must come out in a
    // single log line, joined by "Cause:".
    service->requests[0].completion.TrySetException(brenloch::test::NestedError(
        "Loading the scene 'Scenes/Level3' failed.",
        std::make_exception_ptr(std::runtime_error("content bundle 'town' cannot be read: it is a pipe"))));
    world.Step(2);

    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error,
                                     "Loading the scene 'Scenes/Level3' failed. Cause: content bundle 'town' "
                                     "cannot be read: it is a pipe"));
}

TEST_F(SceneLoaderTest, CancelledLoadIsAFailureToo) {
    loader->LoadScene("Level3").Forget();
    // A cancelled task carries no error from the service, but the player still gets the failure
    // text.
    service->requests[0].completion.TrySetCanceled();
    world.Step(2);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(overlay->label->text(), SceneLoader::kFailureText);
}

TEST_F(SceneLoaderTest, SuccessfulLoadLogsNothing) {
    loader->LoadScene("Level3").Forget();
    service->requests[0].completion.TrySetResult(engine::SceneInstance{});
    world.Step(2);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
    // The label was left empty by MakeOverlay, so this shows that the overlay was not used.
    EXPECT_EQ(overlay->label->text(), "");
}

TEST_F(SceneLoaderTest, TransitionScreenReloadsTheActiveSceneOneRealSecondLaterWhilePaused) {
    // While paused, a wait on scaled time would not end, so the reload shows that the delay runs
    // on real time.
    engine::Time::SetTimeScale(0.0f);
    loader->OpenTransitionScreen();
    EXPECT_TRUE(curtain->isOpen);
    // The transition opens the curtain alone; the loading window follows when the reload starts.
    EXPECT_FALSE(loading->isOpen);

    world.StepSeconds(SceneLoader::kReloadDelaySeconds - 0.1);
    EXPECT_TRUE(service->requests.empty());
    // The steps add up to 0.1 s more than the delay, after a check 0.1 s before it.
    world.StepSeconds(0.2);

    ASSERT_EQ(service->requests.size(), 1u);
    const std::string activeScene = engine::SceneManager::GetActiveScene().name();
    EXPECT_EQ(service->requests[0].key, "Scenes/" + activeScene);
    EXPECT_TRUE(loading->isOpen);
    // The reload goes through the same steps as an ordinary load, and so ends the pause.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SceneLoaderTest, LoadWithoutWindowManagerEndsWithAnError) {
    // Destroyed at once, so the loader finds no window manager during the call below.
    engine::Object::DestroyImmediate(&WindowManager::Instance()->gameObject());
    engine::Task<> load = loader->LoadScene("Level3");
    // The error is in the returned task without a frame being stepped, and it comes before the
    // service is asked.
    EXPECT_TRUE(load.IsFaulted());
    EXPECT_TRUE(service->requests.empty());
}

// A loader with the scene loading service it makes itself, on a content folder with one scene.
class SceneLoaderContentTest : public SceneLoaderTest {
protected:
    SceneLoaderContentTest() {
        content.AddLocalScene("Scenes/Harbour", "HarbourRoot");
        // This second loader does not get the fake service. It shares the overlay and the sink
        // with the first one, so the same checks apply to it.
        contentLoader = MakeComponent<SceneLoader>("ContentLoader", [&](SceneLoader& l) {
            l.failureOverlay = overlay;
            l.progressSink = sink;
        });
    }
    bool RunUntil(const std::function<bool()>& done) { return brenloch::test::RunFramesUntil(world, done); }

    brenloch::test::ContentSandbox content;
    engine::Ref<SceneLoader> contentLoader;
};

TEST_F(SceneLoaderContentTest, UnknownSceneLogsOneErrorNamingItAndShowsTheFailure) {
    contentLoader->LoadScene("Nowhere").Forget();
    // The real service needs a number of frames that is not fixed, so the test waits for the
    // failure text instead of stepping a set count.
    ASSERT_TRUE(RunUntil([&] { return overlay->label->text() == SceneLoader::kFailureText; }));
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "Loading scene 'Nowhere' failed"));
    EXPECT_TRUE(curtain->isOpen);
    EXPECT_TRUE(loading->isOpen);
}

TEST_F(SceneLoaderContentTest, KnownSceneReplacesTheLoadersScene) {
    contentLoader->LoadScene("Harbour").Forget();
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find("HarbourRoot") != nullptr; }));
    // The sink went with the old scene; the service's last report must not reach it.
    world.Step(3);
    EXPECT_EQ(sink, nullptr);
    // The loader belonged to the replaced scene, so it is destroyed while its own load is
    // finishing. That must not count as a failed load.
    EXPECT_EQ(contentLoader, nullptr);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

class StartupSceneTest : public SceneLoaderTest {
protected:
    // Makes the startup component and steps once so that it can start. It uses the fixture's
    // loader, which is why its choice of scene can be read from the fake service.
    void StartFirstScene() {
        MakeComponent<brenloch::StartupScene>("Startup", [](brenloch::StartupScene& startup) {
            startup.guestSceneName = "GuestStart";
            startup.accountSceneName = "AccountStart";
        });
        world.Step();
    }

    brenloch::test::SaveStoreSandbox sandbox;
};

TEST_F(StartupSceneTest, GuestModeLoadsTheGuestSceneAndRecordsIt) {
    // The mode must be stored before the startup component runs, because that is when it is read.
    brenloch::SaveStore::SetGuestMode();
    StartFirstScene();
    ASSERT_EQ(service->requests.size(), 1u);
    EXPECT_EQ(service->requests[0].key, "Scenes/GuestStart");
    EXPECT_TRUE(brenloch::LaunchState::StartedAsGuest);
}

TEST_F(StartupSceneTest, OtherwiseLoadsTheAccountScene) {
    StartFirstScene();
    ASSERT_EQ(service->requests.size(), 1u);
    EXPECT_EQ(service->requests[0].key, "Scenes/AccountStart");
    EXPECT_FALSE(brenloch::LaunchState::StartedAsGuest);
}

TEST_F(StartupSceneTest, AStoredTokenNoRequestCanCarryIsDroppedWithAWarningAndTheRestStays) {
    // The limit itself is allowed and one byte more is not. A line break is refused whatever the
    // length, since it would end a header line early.
    const struct {
        const char* name;
        std::string token;
        bool dropped;
    } cases[] = {
        {"the longest sendable", std::string(brenloch::ReplyFieldLimits::kMaxFieldBytes, 't'), false},
        {"one byte longer", std::string(brenloch::ReplyFieldLimits::kMaxFieldBytes + 1, 't'), true},
        {"a line break", "token\r\nX-Injected: 1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Saving again in each pass replaces the profile left by the case before. The second value
        // is there to show that dropping the token leaves the other fields alone.
        brenloch::SaveStore::SaveAll(brenloch::ProfileRecord{
            .sessionToken = c.token, .secondValue = "kept", .serverProfile = brenloch::ServerProfile{}});
        // A new capture for each case, so that warnings from earlier cases are not counted.
        engine::LogCapture log;
        StartFirstScene();
        const auto profile = brenloch::SaveStore::GetProfile();
        // The profile has to be there before it is dereferenced; dropping a token must not drop
        // the whole record.
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->sessionToken.has_value(), !c.dropped);
        EXPECT_EQ(profile->secondValue, "kept");
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.dropped ? 1u : 0u);
    }
}

TEST(ParseLevelNumberTest, FirstDigitRunOrMinusOne) {
    // Leading zeros are read as decimal, so 012 is 12, and just the first run of digits counts:
    // World2Level5 gives 2. A name without digits, the empty one included, gives -1. The last case
    // is the largest 32-bit value.
    const std::vector<std::pair<std::string, int>> cases = {
        {"Level7", 7}, {"Level_012_Cave", 12},         {"World2Level5", 2}, {"MainMenu", -1},
        {"", -1},      {"Level2147483647", 2147483647}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(SceneLoader::ParseLevelNumber(name), expected) << name;
}

TEST(ParseLevelNumberTest, DigitsBeyond32BitsThrowACatchableError) {
    // One more than the largest 32-bit value, then a number too long even for 64 bits; both must
    // give the same kind of error.
    EXPECT_THROW(SceneLoader::ParseLevelNumber("Level2147483648"), std::out_of_range);
    EXPECT_THROW(SceneLoader::ParseLevelNumber("Level99999999999999999999"), std::out_of_range);
}

// A level component that reads its number when it starts, as checkpoints and task boards do.
class LevelNumberReader : public engine::MonoBehaviour {
public:
    // If parsing throws, the assignment does not happen and number keeps its 0, which differs from
    // the -1 of a name without digits.
    void Start() override { number = SceneLoader::ParseLevelNumber(sceneName); }
    std::string sceneName;
    int number = 0;
};

TEST(ParseLevelNumberTest, OverflowInAnEngineMessageIsLoggedAndTheGameGoesOn) {
    brenloch::test::EngineWorld world;
    // This number is 2 to the power 32, which would wrap to 0 in 32 bits and look just like the
    // untouched field. The logged exception is therefore what proves the throw.
    auto reader = MakeComponent<LevelNumberReader>(
        "Reader", [](LevelNumberReader& r) { r.sceneName = "Level4294967296"; });
    world.Step(2);
    EXPECT_EQ(reader->number, 0);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Exception, "4294967296"));
}

TEST(TransitionOverlayTest, ShowRebuildsTheLayoutOverOneFrameAndASecondShowKeepsTheFirstClose) {
    brenloch::test::EngineWorld world;
    auto overlay = MakeOverlay();
    world.Step();

    overlay->Show("first");
    // The layout is switched off within Show and on again a frame later, which forces it to be
    // rebuilt for the new text.
    EXPECT_FALSE(overlay->layoutBehaviour->enabled());
    world.Step();
    EXPECT_TRUE(overlay->layoutBehaviour->enabled());
    EXPECT_TRUE(BannerShown(*overlay));

    world.StepSeconds(3.0);
    overlay->Show("second");
    EXPECT_EQ(overlay->label->text(), "second");
    // By now 6.1 s have passed since the first Show but 3.1 s since the second. The banner is
    // closed, so the second call changed the text without starting the delay afresh.
    world.StepSeconds(3.1);
    EXPECT_FALSE(BannerShown(*overlay));
}

}  // namespace
