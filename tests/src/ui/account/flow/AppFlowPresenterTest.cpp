/*
 * Drives the account screens through whole sign-in flows against a fake backend, by typing into
 * fields and pressing buttons, and checks where the player ends up, what was sent and what was
 * saved. A case runs as Begin, its own steps, then End: Begin renews the backend, the save and the
 * screens, and End drains requests and destroys the screens. In between, the helpers wait until
 * the presenter is no longer busy before anything is checked. Two table-driven tests share this:
 * one for whole flows, one for the log lines and the untouched save after a failed password
 * sign-in.
 */
#include <gtest/gtest.h>

#include <functional>

#include "src/foundation/backend/ReplyFieldLimits.h"
#include "src/foundation/loading/startup/LaunchState.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/save/records/ProfileRecord.h"
#include "src/ui/account/api/AccountProtocol.h"
#include "tests/src/ui/account/AccountScreens.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/FakeBackend.h"
#include "tests/support/foundation/FrameDriver.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using P = AccountProtocol;
using test::AccountScreens;
using test::FakeAccountService;
using Identity = FakeAccountService::Identity;

constexpr const char* kIdentifier = "ada@example.org";
constexpr const char* kCode = "424242";

UserRecord User(const std::string& id, const std::string& first) {
    return UserRecord{id, first, "Lovelace", true, ""};
}

// One user whose selection asks for confirmation.
void NeedsConfirmation(FakeAccountService& fake) {
    // The id stands both among the users and in the list of those that ask, so choosing the only
    // row always brings up the question.
    fake.AddIdentity(Identity{kIdentifier, kCode, {User("u-1", "Ada")}, {"u-1"}});
}

// The members are public because the cases are plain lambdas that get the fixture as an argument
// and work on it from outside the class.
class AppFlowPresenterTest : public ::testing::Test {
public:
    // A fresh backend and fresh screens over a guest's save.
    void Begin(const std::function<void(FakeAccountService&)>& arrange) {
        backend_ = std::make_unique<test::FakeBackend>();
        backend_->Install();
        // The save is emptied before guest mode is set, so a profile stored by the case before
        // cannot make this one look signed in. The accounts are arranged and the save is ready
        // before the screens are built.
        SaveStore::DeleteAll();
        SaveStore::SetGuestMode();
        arrange(accounts());
        screens_ = std::make_unique<AccountScreens>();
        world_.Step(2);
    }
    // Must follow each Begin. Requests are drained while the screens they report to still exist,
    // and the root is destroyed explicitly because screens_ only holds references to the objects.
    // The fake's problems are read last, so they include whatever the drained requests caused.
    void End() {
        test::DrainWebRequests(world_);
        engine::Object::DestroyImmediate(screens_->root);
        EXPECT_TRUE(accounts().problems().empty());
    }
    // StartedAsGuest is static, so a value set by a flow would otherwise carry over into the next
    // test.
    void TearDown() override { LaunchState::StartedAsGuest = false; }

    FakeAccountService& accounts() { return backend_->accounts(); }

    // Waits for the running request, then for the panels' tweens.
    void Settle() {
        EXPECT_TRUE(test::RunFramesUntil(world_, [&] { return !screens_->presenter->busy(); }));
        world_.StepSeconds(0.4);
    }
    void SubmitIdentifier(const std::string& identifier = kIdentifier) {
        // The panel is shown only when it is not already the current one, so a case that has gone
        // back to it goes on from the state it is in.
        if (screens_->presenter->currentPanel() != screens_->identifier.get())
            screens_->presenter->ShowIdentifierPanel(0);
        AccountScreens::Type(screens_->identifier->identifierInput, identifier);
        AccountScreens::Press(screens_->identifier->submitButton);
        Settle();
    }
    void SubmitCode(const std::string& code = kCode) {
        // Fills the row from its first field. The verification panel has to be up already, which
        // is what SubmitIdentifier leads to.
        screens_->verification->codeEntry->SetCode(0, code);
        AccountScreens::Press(screens_->verification->submitButton);
        Settle();
    }
    // Where this ends depends on the arranged identity: the user list for one with users, the menu
    // for a blocked one.
    void SignInByCode() {
        SubmitIdentifier();
        SubmitCode();
    }
    // Unlike AccountScreens::Press, this also waits for the request and the tweens. Cases use the
    // bare press where they want to look at, or act in, the middle of a flow.
    void Press(const engine::Ref<engine::Button>& button) {
        AccountScreens::Press(button);
        Settle();
    }
    // Signs in by code and chooses the first user of the list, then waits for the confirm panel.
    void ChooseFirstUser() {
        SignInByCode();
        // Row 0 exists only if the arranged identity has at least one user.
        const auto row = screens_->userList->content->GetChild(0).gameObject().GetComponent<UserRowView>();
        // A bare press, because the question comes up in the middle of the selection. The wait is
        // for the confirm panel, not for the flow to finish.
        AccountScreens::Press(row->selectButton);
        EXPECT_TRUE(test::RunFramesUntil(world_, [&] { return screens_->confirm->visible(); }));
    }
    MessagePanel* current() const { return screens_->presenter->currentPanel(); }
    std::size_t Sent(std::string_view path) const { return backend_->Received(path).size(); }
    // Signed in means three things here: a profile is stored, its session token is one the backend
    // gave out, and guest mode is off. A failed ASSERT leaves only this helper, so the calling
    // case goes on.
    void ExpectSignedIn() const {
        const auto profile = SaveStore::GetProfile();
        ASSERT_TRUE(profile);
        EXPECT_TRUE(backend_->AccountOfToken(profile->sessionToken.value_or("")))
            << profile->sessionToken.value_or("");
        EXPECT_FALSE(SaveStore::IsGuestMode());
    }

    // The world and the sandbox last for the whole test, while the backend and the screens are
    // pointers so that Begin can replace them for each case. The log belongs to the world and
    // therefore outlives a case.
    test::EngineWorld world_;
    test::SaveStoreSandbox sandbox_;
    std::unique_ptr<test::FakeBackend> backend_;
    std::unique_ptr<AccountScreens> screens_;
};

// Begin runs arrange before the screens exist, so it sees only the fake's accounts. Anything that
// needs the screens or a scripted reply belongs in act.
struct FlowCase {
    const char* name;
    std::function<void(FakeAccountService&)> arrange;
    std::function<void(AppFlowPresenterTest&, AccountScreens&)> act;
};

TEST_F(AppFlowPresenterTest, WholeFlowsEndWhereTheyShould) {
    const std::vector<FlowCase> cases{
        {"code sign-in to the user list",
         [](FakeAccountService& fake) {
             fake.AddIdentity(Identity{kIdentifier, kCode, {User("u-1", "Ada"), User("u-2", "Byron")}});
         },
         [](AppFlowPresenterTest& t, AccountScreens& s) {
             t.SignInByCode();
             EXPECT_EQ(t.current(), s.userList.get());
             EXPECT_EQ(s.userList->content->childCount(), 2);
             EXPECT_FALSE(t.screens_->presenter->state().flowToken.empty());
             EXPECT_FALSE(s.verification->visible());
             EXPECT_EQ(s.verification->codeEntry->GetCode(), "") << "the code is not kept once hidden";
         }},
        {"a confirmation answered no changes nothing", NeedsConfirmation,
         [](AppFlowPresenterTest& t, AccountScreens& s) {
             t.ChooseFirstUser();
             EXPECT_FALSE(s.busy->activeSelf()) << "the busy indicator is hidden while the player is asked";
             EXPECT_EQ(AccountScreens::TextOf(s.confirm->questionText),
                       FakeAccountService::kConfirmationMessage);
             t.Press(s.confirm->noButton);
             EXPECT_EQ(t.current(), s.userList.get());
             EXPECT_FALSE(s.busy->activeSelf());
             // One request means that the answer no ended the flow without a second selection, and
             // the save is still a guest's.
             EXPECT_EQ(t.Sent(P::kSelectUserPath), 1u);
             EXPECT_TRUE(SaveStore::IsGuestMode());
         }},
        {"a confirmation answered yes selects again, confirmed", NeedsConfirmation,
         [](AppFlowPresenterTest& t, AccountScreens& s) {
             t.ChooseFirstUser();
             t.Press(s.confirm->yesButton);
             const auto selections = t.backend_->Received(P::kSelectUserPath);
             // The first selection brought up the question and the second repeats it with the
             // confirmed member set to 1. The ASSERT guards the index below.
             ASSERT_EQ(selections.size(), 2u);
             EXPECT_EQ(Json::parse(selections[1].body)[P::kConfirmedMember], 1);
             EXPECT_EQ(t.current(), s.welcome.get());
             EXPECT_EQ(s.welcome->firstNameField->text(), "Ada");
             t.ExpectSignedIn();
         }},
        {"a new user",
         [](FakeAccountService& fake) {
             fake.AddIdentity(Identity{kIdentifier, kCode, {User("u-1", "Ada")}});
         },
         [](AppFlowPresenterTest& t, AccountScreens& s) {
             t.SignInByCode();
             t.Press(s.userList->addButton);
             EXPECT_EQ(t.current(), s.newUser.get());
             // Typed with spaces around it, while the welcome panel further down must greet with
             // the bare name.
             AccountScreens::Type(s.newUser->firstInput, " Grace ");
             AccountScreens::Type(s.newUser->secondInput, "Hopper");
             AccountScreens::Type(s.newUser->numberInput, "7");
             t.Press(s.newUser->submitButton);
             EXPECT_EQ(t.current(), s.welcome.get());
             EXPECT_EQ(s.welcome->firstNameField->text(), "Grace");
             // One user was arranged and the form added the other.
             EXPECT_EQ(t.accounts().UsersOf(kIdentifier).size(), 2u);
             t.ExpectSignedIn();
         }},
        {"a registration", [](FakeAccountService&) {},
         [](AppFlowPresenterTest& t, AccountScreens& s) {
             // No identity is arranged for this address, so the fake accepts its default code and
             // the flow leads to registration instead of a user list.
             t.SubmitIdentifier("new@example.org");
             t.SubmitCode(std::string(FakeAccountService::kDefaultCode));
             EXPECT_EQ(t.current(), s.registration.get());
             EXPECT_FALSE(s.registration->modeObject->activeSelf());
             // Index 2 is the third entry. The request must carry the backend's option at the same
             // index, so the order of the selector has to follow the backend's list.
             AccountScreens::Press(s.registration->optionSelector->entries[2].button);
             AccountScreens::Type(s.registration->firstInput, "Alan");
             t.Press(s.registration->submitButton);
             // at(0) throws if no registration was sent, where plain indexing would read past the
             // end of the list.
             const Json sent = Json::parse(t.backend_->Received(P::kRegisterPath).at(0).body);
             EXPECT_EQ(sent[P::kOptionMember], t.accounts().registrationOptions()[2]);
             // The flow token comes from the reply to the code, and the prefix shows that the
             // presenter passed on the fake's own token.
             EXPECT_EQ(sent[P::kFlowTokenMember].get<std::string>().substr(0, 5), "flow-");
             EXPECT_EQ(t.current(), s.welcome.get());
             t.ExpectSignedIn();
         }},
        {"a password sign-in with a user greets, then the start screen",
         [](FakeAccountService& fake) {
             // The password has spaces around it and the user name has none. Judging by the three
             // password cases, the first flag gives the account a user and the second makes the
             // sign-in ask for confirmation.
             fake.AddPasswordAccount({"ada", " s3cret ", true, false});
         },
         [](AppFlowPresenterTest& t, AccountScreens& s) {
             // The guest's progress and the server's hold different goals, so the checks after the
             // sign-in can tell a replacement from a merge.
             SaveStore::StoreProgressEntries({{"guest-goal", true}});
             ServerProfile server;
             server.progressEntries = std::vector<ProgressEntry>{{"account-goal", true}};
             t.backend_->SetProfile(server);
             AccountScreens::Press(s.menu->signInButton);
             EXPECT_EQ(t.current(), s.login.get());
             // The name is typed with spaces and still matches the account "ada", so it is
             // trimmed. The password matches only if its spaces are kept.
             AccountScreens::Type(s.login->userNameInput, " ada ");
             AccountScreens::Type(s.login->passwordInput, " s3cret ");
             t.Press(s.login->submitButton);
             EXPECT_EQ(t.current(), s.welcome.get());
             t.ExpectSignedIn();
             EXPECT_TRUE(SaveStore::FindProgressEntry("account-goal"));
             EXPECT_FALSE(SaveStore::FindProgressEntry("guest-goal"))
                 << "the import replaces a guest's progress";
             t.Press(s.welcome->continueButton);
             EXPECT_TRUE(s.start->isOpen);
             EXPECT_FALSE(s.menu->isOpen);
             EXPECT_FALSE(s.welcome->visible());
         }},
        {"a password sign-in without a user goes to the start screen",
         [](FakeAccountService& fake) {
             fake.AddPasswordAccount({"ada", "pw", false, false});
         },
         [](AppFlowPresenterTest& t, AccountScreens& s) {
             // Calls the presenter directly instead of pressing the menu's button. The login panel
             // opens either way.
             t.screens_->presenter->OnSignInChosen();
             AccountScreens::Type(s.login->userNameInput, "ada");
             AccountScreens::Type(s.login->passwordInput, "pw");
             t.Press(s.login->submitButton);
             // There is no user to greet, so the welcome panel is skipped.
             EXPECT_TRUE(s.start->isOpen);
             EXPECT_FALSE(s.login->visible());
             EXPECT_EQ(s.login->passwordInput->text(), "") << "the password is forgotten once hidden";
             t.ExpectSignedIn();
         }},
        {"a sign-in that needs confirming shows the hint",
         [](FakeAccountService& fake) {
             fake.AddPasswordAccount({"ada", "pw", true, true});
         },
         [](AppFlowPresenterTest& t, AccountScreens& s) {
             t.screens_->presenter->OnSignInChosen();
             AccountScreens::Type(s.login->userNameInput, "ada");
             AccountScreens::Type(s.login->passwordInput, "pw");
             t.Press(s.login->submitButton);
             EXPECT_TRUE(s.login->hintObject->activeSelf());
             EXPECT_EQ(s.login->message(), "Please confirm your account first.");
             EXPECT_TRUE(SaveStore::IsGuestMode());
         }},
        {"a rate limit on the identifier panel moves on with the cooldown",
         [](FakeAccountService& fake) {
             fake.AddIdentity(Identity{kIdentifier, kCode, {User("u-1", "Ada")}});
         },
         [](AppFlowPresenterTest& t, AccountScreens& s) {
             t.SubmitIdentifier();
             t.screens_->presenter->OnBackToIdentifier();
             // The second request falls within the resend delay that the first one started, so the
             // fake refuses it with a rate limit.
             t.SubmitIdentifier();
             EXPECT_EQ(t.current(), s.verification.get());
             // The refused request brought no verification id, so the typed identifier takes its
             // place. The code submitted below is then checked against it.
             EXPECT_EQ(t.screens_->presenter->state().verificationId, kIdentifier);
             EXPECT_EQ(s.verification->message(), "Please wait before asking again.");
             EXPECT_FALSE(s.verification->resendButton->interactable());
             const std::string countdown = AccountScreens::TextOf(s.verification->countdownText);
             // The delay starts at 30 and settling takes at least 0.4 seconds off it, so the text
             // may already have moved on to 29.
             EXPECT_TRUE(countdown == "30" || countdown == "29") << countdown;
             t.SubmitCode();
             EXPECT_EQ(t.current(), s.userList.get()) << "the typed identifier is checked";
         }},
        {"a wrong code shows the attempts left",
         [](FakeAccountService& fake) {
             fake.AddIdentity(Identity{kIdentifier, kCode, {User("u-1", "Ada")}});
             // Four attempts less the wrong one leave the 3 expected in the counter.
             fake.SetCodeAttempts(4);
         },
         [](AppFlowPresenterTest& t, AccountScreens& s) {
             t.SubmitIdentifier();
             t.SubmitCode("000000");
             EXPECT_EQ(t.current(), s.verification.get());
             EXPECT_EQ(s.verification->message(), FakeAccountService::kWrongCodeMessage);
             EXPECT_EQ(AccountScreens::TextOf(s.verification->counterText), "3");
         }},
        {"a wrong code without a number leaves the counter", [](FakeAccountService&) {},
         [](AppFlowPresenterTest& t, AccountScreens& s) {
             t.SubmitIdentifier();
             // The reply has no value member, which parses as -1. The counter must stay empty and
             // not show that number.
             t.backend_->SetScript(P::kVerifyCodePath, {400, R"({"code":"code_wrong","message":"Nope"})"});
             t.SubmitCode("000000");
             EXPECT_EQ(s.verification->message(), "Nope");
             EXPECT_EQ(AccountScreens::TextOf(s.verification->counterText), "");
         }},
        {"an expired code clears the fields and allows a resend at once",
         [](FakeAccountService& fake) {
             fake.AddIdentity(Identity{kIdentifier, kCode, {User("u-1", "Ada")}});
         },
         [](AppFlowPresenterTest& t, AccountScreens& s) {
             t.SubmitIdentifier();
             EXPECT_FALSE(s.verification->resendButton->interactable());
             // Expires the codes on the backend only. The panel learns of it from the reply to the
             // next submit, which must also lift the cooldown that still holds the resend button.
             t.accounts().ExpireCodes();
             t.SubmitCode();
             EXPECT_EQ(s.verification->message(), FakeAccountService::kExpiredMessage);
             EXPECT_EQ(s.verification->codeEntry->GetCode(), "");
             EXPECT_TRUE(s.verification->resendButton->interactable());
             // Without this the fake would answer the resend with a rate limit, as its own delay
             // has not run out.
             t.accounts().SetResendDelay(0);
             // Read before the press, because the reply to the resend may bring a new id.
             const std::string verificationId = t.screens_->presenter->state().verificationId;
             t.Press(s.verification->resendButton);
             const auto requests = t.backend_->Received(P::kRequestCodePath);
             // The first request, sent with the typed identifier, is on record too, so back()
             // picks out the resend.
             EXPECT_EQ(Json::parse(requests.back().body)[P::kIdentifierMember], verificationId)
                 << "the resend sends the verification id";
         }},
        {"a blocked identifier goes back to the menu",
         [](FakeAccountService& fake) {
             // The last member blocks the identity. The refusal closes the panel and its message
             // appears on the menu instead.
             fake.AddIdentity(Identity{kIdentifier, kCode, {}, {}, true});
         },
         [](AppFlowPresenterTest& t, AccountScreens& s) {
             t.SignInByCode();
             EXPECT_TRUE(s.menu->isOpen);
             EXPECT_EQ(AccountScreens::TextOf(s.menu->messageText), FakeAccountService::kBlockedMessage);
             EXPECT_FALSE(s.verification->visible());
         }},
        {"a restart code on the registration panel drops the flow token", [](FakeAccountService&) {},
         [](AppFlowPresenterTest& t, AccountScreens& s) {
             t.SubmitIdentifier("new@example.org");
             t.SubmitCode(std::string(FakeAccountService::kDefaultCode));
             ASSERT_EQ(t.current(), s.registration.get());
             // The backend forgets the flow while the presenter still holds its token, so the
             // registration is refused. Dropping the token keeps the next attempt from sending it
             // again.
             t.accounts().ForgetFlows();
             t.Press(s.registration->submitButton);
             EXPECT_EQ(t.current(), s.identifier.get());
             EXPECT_EQ(s.identifier->message(), FakeAccountService::kUnknownFlowMessage);
             EXPECT_TRUE(t.screens_->presenter->state().flowToken.empty());
         }},
        {"an unknown reply kind is the generic error", [](FakeAccountService&) {},
         [](AppFlowPresenterTest& t, AccountScreens& s) {
             t.SubmitIdentifier();
             // The reply is well-formed JSON with status 200, but its kind names no known next
             // step, so the player stays on the verification panel.
             t.backend_->SetScript(P::kVerifyCodePath, {200, R"({"kind":"other","flowToken":"f"})"});
             t.SubmitCode();
             EXPECT_EQ(t.current(), s.verification.get());
             EXPECT_EQ(s.verification->message(), P::kGenericErrorMessage);
         }},
        {"a double submit sends one request", [](FakeAccountService&) {},
         [](AppFlowPresenterTest& t, AccountScreens& s) {
             t.screens_->presenter->ShowIdentifierPanel(0);
             AccountScreens::Type(s.identifier->identifierInput, kIdentifier);
             // Bare presses with no frame between them: the second one arrives while the first
             // request is still running and must be ignored.
             AccountScreens::Press(s.identifier->submitButton);
             AccountScreens::Press(s.identifier->submitButton);
             t.Settle();
             EXPECT_EQ(t.Sent(P::kRequestCodePath), 1u);
         }},
        {"an exception shows the generic error and clears busy", [](FakeAccountService&) {},
         [](AppFlowPresenterTest& t, AccountScreens& s) {
             t.screens_->presenter->OnSignInChosen();
             // The number where the token's text belongs makes the JSON library throw a
             // type_error. The extra member is a marker: the log must name the exception without
             // quoting the reply.
             t.backend_->SetScript(P::kLoginPath, {200, R"({"token":5,"secret":"raw-reply"})"});
             t.Press(s.login->submitButton);
             EXPECT_EQ(s.login->message(), P::kGenericErrorMessage);
             EXPECT_FALSE(t.screens_->presenter->busy());
             EXPECT_FALSE(s.busy->activeSelf());
             EXPECT_TRUE(t.world_.log().Contains(engine::LogLevel::Error, AppFlowPresenter::kLogPrefix));
             EXPECT_TRUE(t.world_.log().Contains(engine::LogLevel::Error, "type_error"));
             EXPECT_FALSE(t.world_.log().Contains(engine::LogLevel::Error, "raw-reply"));
         }},
    };
    for (const FlowCase& row : cases) {
        SCOPED_TRACE(row.name);
        Begin(row.arrange);
        row.act(*this, *screens_);
        // Checked after each case, whatever its outcome. The password is listed without its spaces
        // so that it is found with or without them, and the session token is read before End,
        // while this case's backend is still in place.
        for (const std::string& secret :
             {std::string(kCode), std::string("s3cret"), backend_->sessionToken()})
            EXPECT_FALSE(world_.log().Contains(engine::LogLevel::Error, secret)) << secret;
        End();
    }
}

// A password sign-in that fails leaves a log line telling why, and stores nothing.
TEST_F(AppFlowPresenterTest, AFailedPasswordSignInIsLoggedWithItsCauseAndStoresNothing) {
    // A complete user, shared by the two replies with a bad token, so that the token alone is what
    // makes them fail.
    const std::string user = R"("user":{"firstName":"Ada","lastName":"Lovelace"})";
    // One byte over the limit of 4096, which gives the 4097 named in the expected log line.
    const std::string over(ReplyFieldLimits::kMaxFieldBytes + 1, 't');
    const struct {
        const char* name;
        test::FakeBackend::Script reply;
        // A reply that cannot be used is logged as an error, while a refusal by the backend is an
        // ordinary outcome and only a warning.
        engine::LogLevel level;
        std::string logged;
        std::string shown;
    } cases[] = {
        {"a token of the wrong type",
         {200, "{" + user + R"(,"token":5})"},
         engine::LogLevel::Error,
         "type must be string, but is number",
         std::string(P::kGenericErrorMessage)},
        {"a token beyond its limit",
         {200, "{" + user + R"(,"token":")" + over + R"("})"},
         engine::LogLevel::Error,
         "the reply's 'token' is 4097 bytes long",
         std::string(P::kGenericErrorMessage)},
        {"a refused password",
         {401, R"({"code":"wrong_password","message":"Wrong password."})"},
         engine::LogLevel::Warning,
         "Sign-in failed: 'wrong_password' (Wrong password.)",
         "Wrong password."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin([](FakeAccountService&) {});
        backend_->SetScript(P::kLoginPath, c.reply);
        // Clears lines left by the row before and by setting up, so that a match can only come
        // from this sign-in.
        world_.log().Clear();
        screens_->presenter->OnSignInChosen();
        AccountScreens::Type(screens_->login->userNameInput, "ada");
        AccountScreens::Type(screens_->login->passwordInput, "pw");
        Press(screens_->login->submitButton);

        EXPECT_TRUE(world_.log().Contains(c.level, c.logged));
        EXPECT_EQ(screens_->login->message(), c.shown);
        // The first two replies carry a valid user, yet nothing of them may be stored: a sign-in
        // is saved whole or not at all.
        EXPECT_FALSE(SaveStore::GetProfile());
        EXPECT_TRUE(SaveStore::IsGuestMode());
        End();
    }
}

}  // namespace
}  // namespace brenloch
