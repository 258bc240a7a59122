/*
 * Runs the start screen's Play flow, from session check and profile refresh to the scene load,
 * against a fake backend and a fake scene loader. Open builds the screens and puts the fakes in,
 * PressPlay starts the flow, and AwaitFlow runs frames until a new load is requested or the flow
 * has ended. A requested load stays pending until the test finishes or fails it. The stored
 * sign-in and the backend's answers are set before Play is pressed, because the flow depends on
 * them from there on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/async/TaskCompletionSource.h"
#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/save/records/ProfileRecord.h"
#include "tests/src/ui/account/AccountScreens.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/FakeBackend.h"
#include "tests/support/foundation/FrameDriver.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using B = BackendProtocol;
using test::AccountScreens;

// Loads nothing: each load waits until the test ends it.
class FakeSceneLoading : public ISceneLoadingService {
public:
    // Records the key, which is how AwaitFlow notices a new load, and returns a task that is not
    // yet completed. Each call replaces `pending`, so Finish and Fail act on the latest load.
    engine::Task<engine::SceneInstance> Load(std::string key, engine::LoadSceneMode, ProgressSink* sink,
                                             engine::CancellationToken) override {
        keys.push_back(std::move(key));
        sinkGiven = sink != nullptr;
        pending = std::make_shared<engine::TaskCompletionSource<engine::SceneInstance>>();
        return pending->task();
    }
    // Needs a Load first, as `pending` is null until then; the same holds for Fail.
    void Finish() { pending->SetResult({}); }
    void Fail() { pending->TrySetException(std::make_exception_ptr(std::runtime_error("bundle missing"))); }

    std::vector<std::string> keys;
    bool sinkGiven = false;
    std::shared_ptr<engine::TaskCompletionSource<engine::SceneInstance>> pending;
};

// Adds a visible prefix, so a key such as "Scenes/TitleMenu" proves that the scene name went
// through the resolver.
class PrefixKeys : public ISceneKeyResolver {
public:
    std::string Resolve(std::string_view sceneName) const override {
        return "Scenes/" + std::string(sceneName);
    }
};

class StartScreenTest : public ::testing::Test {
public:
    void SetUp() override {
        backend_.Install();
        loading_ = std::make_shared<FakeSceneLoading>();
    }
    // Requests still under way are ended here, while the world and the backend exist; the members
    // are destroyed only after TearDown.
    void TearDown() override { test::DrainWebRequests(world_); }

    // Stores the token the backend itself knows, so the session check succeeds unless a test calls
    // SetSessionValid(false).
    void SignedIn() {
        SaveStore::SaveAll(
            ProfileRecord{.sessionToken = backend_.sessionToken(), .serverProfile = ServerProfile{}});
    }
    // The screens with the start screen open and its loads going to the fake.
    AccountScreens& Open() {
        // The new screens are built before the pointer lets go of the old ones, so tests that call
        // Open in a loop destroy the old root first.
        screens_ = std::make_unique<AccountScreens>();
        // Lets the menu's own routing run out before the services are replaced and the start
        // screen is opened explicitly.
        world_.Step(2);
        screens_->start->SetServices(loading_, std::make_shared<PrefixKeys>());
        screens_->start->Open();
        return *screens_;
    }
    void PressPlay() { AccountScreens::Press(screens_->start->playButton); }
    // Until the flow waits for the load or has ended.
    void AwaitFlow() {
        EXPECT_TRUE(test::RunFramesUntil(
            world_, [&] { return loading_->keys.size() > loads_ || !screens_->start->flowRunning(); }));
        // Remembers the loads already seen. After a first load the count is 1, and the next wait
        // ends only at a second key or at the end of the flow.
        loads_ = loading_->keys.size();
    }
    std::size_t SessionChecks() const { return backend_.Received(B::kSessionPath).size(); }

    // Members are destroyed in reverse order, so the screens go before the backend and the world
    // they run in.
    test::EngineWorld world_;
    test::SaveStoreSandbox sandbox_;
    test::FakeBackend backend_;
    std::shared_ptr<FakeSceneLoading> loading_;
    std::unique_ptr<AccountScreens> screens_;
    std::size_t loads_ = 0;
};

TEST_F(StartScreenTest, AGuestLoadsAtOnceWithoutARequest) {
    SaveStore::SetGuestMode();
    AccountScreens& s = Open();
    PressPlay();
    AwaitFlow();
    EXPECT_TRUE(backend_.ReceivedAll().empty());
    EXPECT_EQ(loading_->keys, (std::vector<std::string>{"Scenes/TitleMenu"}));
    EXPECT_TRUE(loading_->sinkGiven);
    EXPECT_FALSE(s.start->statusObject->activeSelf());
    EXPECT_TRUE(s.start->progressView->gameObject().activeSelf());
    EXPECT_FALSE(s.start->playButton->interactable());
    loading_->Finish();
    world_.Step(2);
    EXPECT_FALSE(s.start->flowRunning());
}

TEST_F(StartScreenTest, ARefusedOrFailingSessionCheckOpensTheMenuAndLoadsNothing) {
    struct Row {
        const char* name;
        std::optional<test::FakeBackend::Script> script;
        bool logged;
    };
    // Both rows end in the same way for the player. "[1]" is valid JSON but an array, so the check
    // throws instead of getting a refusal, and only that is logged.
    const std::vector<Row> rows{
        {"refused", std::nullopt, false},
        {"the check throws", test::FakeBackend::Script{200, "[1]"}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SignedIn();
        backend_.SetSessionValid(false);
        if (row.script)
            backend_.SetScript(B::kSessionPath, *row.script);
        AccountScreens& s = Open();
        PressPlay();
        AwaitFlow();
        EXPECT_TRUE(loading_->keys.empty());
        EXPECT_TRUE(s.toast->isOpen);
        EXPECT_EQ(AccountScreens::TextOf(s.toast->messageText), s.start->refusedSessionToastText);
        EXPECT_TRUE(s.menu->isOpen);
        EXPECT_TRUE(s.start->playButton->interactable());
        EXPECT_FALSE(s.start->statusObject->activeSelf());
        // Nothing here clears the log between rows, so the row that logs has to come last.
        EXPECT_EQ(world_.log().Contains(engine::LogLevel::Error, "Session check failed: "), row.logged);
        backend_.ClearScript(B::kSessionPath);
        test::DrainWebRequests(world_);
        engine::Object::DestroyImmediate(screens_->root);
    }
}

TEST_F(StartScreenTest, AFailedRefreshStillLoads) {
    // One script fails by its status, the other by a body that cannot be parsed. The session
    // itself is valid, so neither may keep the player out.
    for (const test::FakeBackend::Script& script :
         {test::FakeBackend::Script{500, "down"}, test::FakeBackend::Script{200, "{not json"}}) {
        SignedIn();
        backend_.SetScript(B::kProfilePath, script);
        Open();
        PressPlay();
        AwaitFlow();
        EXPECT_EQ(loading_->keys.size(), loads_) << script.body;
        EXPECT_EQ(backend_.Received(B::kProfilePath).size(), loads_);
        loading_->Finish();
        world_.Step(2);
        engine::Object::DestroyImmediate(screens_->root);
    }
}

TEST_F(StartScreenTest, AFailedLoadLetsThePlayerPressPlayAgain) {
    SignedIn();
    AccountScreens& s = Open();
    PressPlay();
    AwaitFlow();
    loading_->Fail();
    world_.Step(2);
    EXPECT_TRUE(s.start->playButton->interactable());
    EXPECT_FALSE(s.start->progressView->gameObject().activeSelf());
    EXPECT_EQ(AccountScreens::TextOf(s.toast->messageText), s.start->loadFailureToastText);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "Game scene load failed: "));
    PressPlay();
    AwaitFlow();
    EXPECT_EQ(SessionChecks(), 2u) << "the whole flow again";
    EXPECT_EQ(loading_->keys.size(), 2u);
}

TEST_F(StartScreenTest, PlayPressedAgainDuringTheFlowIsIgnored) {
    SignedIn();
    AccountScreens& s = Open();
    // Further openings before Play must not multiply its listener, or one press would start the
    // flow more than once.
    s.start->Open();
    s.start->Open();
    PressPlay();
    EXPECT_TRUE(s.start->statusObject->activeSelf());
    EXPECT_TRUE(s.start->playButton->interactable()) << "Play stays interactable during the server steps";
    // The button still accepts this press, so it is the running flow that has to turn it away, not
    // the button's state.
    PressPlay();
    AwaitFlow();
    EXPECT_EQ(SessionChecks(), 1u);
    EXPECT_EQ(loading_->keys.size(), 1u);
}

TEST_F(StartScreenTest, AGuestChoiceAfterARefusalLetsThePlayerInAsAGuest) {
    SignedIn();
    backend_.SetSessionValid(false);
    AccountScreens& s = Open();
    // The menu was left earlier: closed, hence deactivated.
    s.menu->Close();
    // Once the menu is deactivated, the refusal has to enable it again, and that starts its
    // routing. The token is still stored at that point, so a frame later the routing opens the
    // start screen too.
    world_.StepSeconds(0.5);
    int startOpenings = 0;
    const auto counting = s.start->onOpened.Subscribe([&] { ++startOpenings; });
    PressPlay();
    AwaitFlow();
    ASSERT_TRUE(s.menu->isOpen);
    EXPECT_EQ(startOpenings, 0);
    world_.Step();
    EXPECT_EQ(startOpenings, 1) << "the menu's routing reopens the start screen under it a frame later";
    EXPECT_TRUE(s.menu->isOpen);
    AccountScreens::Press(s.menu->guestButton);
    EXPECT_TRUE(SaveStore::IsGuestMode()) << "the refused token is let go";
    ASSERT_TRUE(SaveStore::GetProfile()) << "the rest of the profile stays";
    world_.StepSeconds(0.5);
    PressPlay();
    AwaitFlow();
    EXPECT_EQ(SessionChecks(), 1u) << "a guest's Play checks no session";
    EXPECT_EQ(loading_->keys.size(), 1u);
}

TEST_F(StartScreenTest, OpeningAgainLeavesOneListenerOnEachButton) {
    AccountScreens& s = Open();
    s.start->Open();
    s.start->Open();
    int menuOpenings = 0;
    // The start screen has been opened three times by now. Counting the menu's openings shows
    // whether more than one listener answers a single press.
    const auto counting = s.menu->onOpened.Subscribe([&] { ++menuOpenings; });
    AccountScreens::Press(s.start->accountButton);
    EXPECT_EQ(menuOpenings, 1);
}

TEST_F(StartScreenTest, ToastsCloseFiveSecondsAfterTheLastMessage) {
    AccountScreens& s = Open();
    s.toast->Show("first");
    // The second message restarts the five seconds at 3.0 s, which moves the close to 8.0 s. At
    // 7.9 s the toast is still open and at 8.1 s it is closed; without the restart it would have
    // gone at 5.0 s.
    world_.StepSeconds(3.0);
    s.toast->Show("second");
    world_.StepSeconds(4.9);
    EXPECT_TRUE(s.toast->isOpen);
    EXPECT_EQ(AccountScreens::TextOf(s.toast->messageText), "second");
    world_.StepSeconds(0.2);
    EXPECT_FALSE(s.toast->isOpen);
}

TEST_F(StartScreenTest, TheAccountButtonTogglesTheProfileOrOpensTheMenu) {
    AccountScreens& s = Open();
    for (int press = 0; press < 2; ++press) {
        s.menu->Close();
        AccountScreens::Press(s.start->accountButton);
        EXPECT_TRUE(s.menu->isOpen) << press;
    }
    // Saved while the screens are already open: the button looks at the stored session on each
    // press, so the same button now toggles the profile instead of opening the menu.
    SignedIn();
    std::vector<bool> profileOpen;
    for (int press = 0; press < 3; ++press) {
        AccountScreens::Press(s.start->accountButton);
        profileOpen.push_back(s.profile->isOpen);
    }
    EXPECT_EQ(profileOpen, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace brenloch
