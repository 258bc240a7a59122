/*
 * Runs the sign-in window against a fake backend, from the click to the stored profile or the
 * error text. MakeWindows builds the window, a home window and the manager that lists both; SignIn
 * clicks and then waits for one of the two outcomes. On success the callback runs, home opens and
 * a profile is stored, while a failure leaves the window open with a message. Tests with several
 * cases rebuild the windows in each round and clear the save first, since a stored sign-in keeps
 * the window from opening.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/app/Application.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/ui/profile/SignInWindow.h"
#include "src/ui/windows/WindowNames.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/FakeBackend.h"
#include "tests/support/foundation/FrameDriver.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using B = BackendProtocol;

class SignInWindowTest : public testing::Test {
protected:
    // Installed before a test makes its windows, so the fake is in place for the first request.
    SignInWindowTest() { backend.Install(); }
    // Requests still under way are finished here, in the destructor's body, while the world and
    // the backend still exist.
    ~SignInWindowTest() override {
        test::DrainWebRequests(world);
        engine::Application::ResetState();
    }

    // The windows are made before the manager, which takes them as a list. The step lets the scene
    // start, and with it the sign-in window's decision to open itself. The fields are filled only
    // afterwards.
    void MakeWindows() {
        home = test::window_scene::MakeWindow<UiWindow>(
            "Home", [](UiWindow& made) { made.windowName = std::string(WindowNames::kHome); });
        auto errorObject = engine::GameObject::Create("Error");
        errorObject->AddComponent<engine::VerticalLayoutGroup>();
        window = test::window_scene::MakeWindow<SignInWindow>("Sign-in", [&](SignInWindow& made) {
            made.firstField = engine::GameObject::Create("Name")->AddComponent<engine::TMP_InputField>();
            made.secondField = engine::GameObject::Create("Password")->AddComponent<engine::TMP_InputField>();
            made.errorGroup = errorObject->AddComponent<engine::CanvasGroup>();
            made.errorGroup->SetAlpha(0.0f);
            made.errorLabel =
                engine::GameObject::Create("Error Text")->AddComponent<engine::TextMeshProUGUI>();
            made.signInButton = engine::GameObject::Create("Sign In")->AddComponent<engine::Button>();
            made.linkButton = engine::GameObject::Create("Link")->AddComponent<engine::Button>();
            made.onSignedIn = [this] { ++signedInCalls; };
        });
        test::window_scene::MakeComponent<WindowManager>("Windows", [&](WindowManager& manager) {
            manager.windows = {home, window};
            for (auto& hud : manager.hudObjects)
                hud = engine::GameObject::Create("HudPart");
        });
        world.Step();
        window->firstField->SetText("ada");
        window->secondField->SetText("secret");
    }
    // Clicks sign-in and waits until the backend's answer was handled.
    void SignIn() {
        // The wait ends on the success callback or on an error text, so both must be unset before
        // the click: the label is new with each window, but signedInCalls has to be reset by a
        // caller that signs in repeatedly.
        window->signInButton->onClick().Invoke();
        EXPECT_TRUE(
            world.StepUntil([&] { return signedInCalls > 0 || !window->errorLabel->text().empty(); }));
        // The error group's fade.
        world.StepSeconds(0.6);
    }

    test::EngineWorld world;
    test::SaveStoreSandbox sandbox;
    test::FakeBackend backend;
    engine::Ref<UiWindow> home;
    engine::Ref<SignInWindow> window;
    int signedInCalls = 0;
};

TEST_F(SignInWindowTest, ItOpensItselfUnlessASignedInProfileIsStored) {
    const struct {
        const char* name;
        std::optional<std::string> token;
        bool opens;
    } cases[] = {
        {"no profile", std::nullopt, true}, {"empty token", "", true}, {"signed in", "token", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveStore::DeleteAll();
        // The first case saves nothing at all; the others store a profile and differ only in its
        // token.
        if (c.name != std::string("no profile"))
            SaveStore::SaveAll(ProfileRecord{.sessionToken = c.token, .serverProfile = ServerProfile{}});
        MakeWindows();
        EXPECT_EQ(window->isOpen, c.opens);
        // Removes this round's window before the next MakeWindows creates another one.
        engine::Object::DestroyImmediate(&window->gameObject());
    }
}

TEST_F(SignInWindowTest, SignInAgainstTheBackend) {
    const struct {
        const char* name;
        std::function<void(test::FakeBackend&)> fault;
        bool succeeds;
        std::string_view shown;
    } cases[] = {
        {"success", [](test::FakeBackend&) {}, true, ""},
        {"refused with a message",
         [](test::FakeBackend& b) {
             // The only failure whose reply carries a message, which is shown word for word. The
             // other failures show the fallback text.
             b.SetScript(B::kSignInPath, {400, R"({"error": "password", "message": "Wrong password."})"});
         },
         false, "Wrong password."},
        {"not authorised",
         [](test::FakeBackend& b) {
             b.SetScript(B::kSignInPath, {401, ""});
         },
         false, SignInWindow::kFallbackMessage},
        {"reply cut off",
         [](test::FakeBackend& b) {
             b.SetScript(B::kSignInPath, {200, R"({"token":"cut","server":{}})", {}, 10});
         },
         false, SignInWindow::kFallbackMessage},
        {"reply beyond the limit",
         [](test::FakeBackend& b) {
             // One byte more than the limit, the smallest reply that has to be refused for its
             // size.
             b.SetScript(B::kSignInPath, {200, std::string(test::SaveStoreSandbox::kReplyMaxBytes + 1, ' ')});
         },
         false, SignInWindow::kFallbackMessage},
        {"connection refused", [](test::FakeBackend& b) { b.Stop(); }, false, SignInWindow::kFallbackMessage},
    };
    // The refused connection must stay the last case: it stops the backend, and nothing in the
    // loop installs it again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveStore::DeleteAll();
        // A count left over from the successful round would end SignIn's wait before the new
        // answer arrives.
        signedInCalls = 0;
        MakeWindows();
        ASSERT_TRUE(window->isOpen);
        EXPECT_FALSE(home->isOpen);
        // The fault is set only once the windows stand, so it affects the sign-in and not their
        // opening.
        c.fault(backend);
        SignIn();
        EXPECT_EQ(signedInCalls, c.succeeds ? 1 : 0);
        EXPECT_EQ(window->isOpen, !c.succeeds);
        EXPECT_EQ(home->isOpen, c.succeeds);
        // The save was cleared at the start of the round, so a profile found here comes from this
        // sign-in, and a failed one must store none.
        EXPECT_EQ(SaveStore::GetProfile().has_value(), c.succeeds);
        EXPECT_EQ(window->errorLabel->text(), c.shown);
        EXPECT_FLOAT_EQ(window->errorGroup->alpha(), c.succeeds ? 0.0f : 1.0f);
        EXPECT_TRUE(window->errorGroup->GetComponent<engine::VerticalLayoutGroup>()->enabled());
        // The entered name survives a failure, so the player does not have to type it again.
        EXPECT_EQ(window->firstField->text(), "ada");
        // Takes the scripted reply away, so that it cannot answer the next round's request.
        backend.ClearScript(B::kSignInPath);
        engine::Object::DestroyImmediate(&window->gameObject());
        engine::Object::DestroyImmediate(&home->gameObject());
    }
}

TEST_F(SignInWindowTest, AReopenedWindowSignsInOncePerClick) {
    backend.SetScript(B::kSignInPath, {400, R"({"message": "Wrong password."})"});
    MakeWindows();
    // Closing, waiting until the object is inactive and opening again takes the window through its
    // enabling twice. If the click handler were added each time without being removed, one click
    // would send two requests.
    window->Close();
    world.StepSeconds(0.5);
    ASSERT_FALSE(window->gameObject().activeSelf());
    window->Open();
    // The scripted refusal gives SignIn an error text to wait for, so the request has been
    // answered when it is counted.
    SignIn();
    EXPECT_EQ(backend.Received(B::kSignInPath).size(), 1u);
}

TEST_F(SignInWindowTest, TheLinkButtonOpensTheLinkAddress) {
    MakeWindows();
    // Needs no backend answer: the address is recorded during the click, so it can be checked
    // without a step.
    window->linkButton->onClick().Invoke();
    EXPECT_EQ(engine::Application::lastOpenedUrl(), SignInWindow::kDefaultLinkAddress);
}

}  // namespace
}  // namespace brenloch
