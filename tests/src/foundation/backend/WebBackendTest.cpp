/*
 * Checks WebBackend against a fake backend: signing, guest play, sign-in, refresh, the session
 * check and importing a save. A test scripts the fake, starts an operation, drives frames through
 * Await until its task is done, then looks at the result, the requests the fake received and the
 * state in SaveStore and the preferences. The session token lives on both sides: the client signs
 * with the stored one and the fake verifies against its own, so they have to match for a signed
 * request to succeed. Sign-in replies that fail, arrive incomplete or break a limit must store
 * nothing.
 */
#include <gtest/gtest.h>

#include "platform/core/app/Debug.h"
#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/backend/EmptyPayload.h"
#include "src/foundation/backend/ReplyFieldLimits.h"
#include "src/foundation/backend/SignInRequest.h"
#include "src/foundation/backend/WebBackend.h"
#include "src/foundation/save/SaveStore.h"
#include "tests/support/foundation/FakeBackend.h"
#include "tests/support/foundation/FrameDriver.h"
#include "tests/support/foundation/NestedJson.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using P = BackendProtocol;
using engine::LogCapture;
using engine::LogLevel;

class WebBackendTest : public ::testing::Test {
protected:
    // Drives frames until the task ends, then returns its value or throws its error, so a test can
    // expect the throw around Await.
    template <class T>
    T Await(engine::Task<T> task) {
        EXPECT_TRUE(test::RunFramesUntil(world_, [&] { return task.IsCompleted(); }));
        return task.Result();
    }

    void TearDown() override { test::DrainWebRequests(world_); }

    void SetUp() override { backend_.Install(); }

    // Sets the same token on both sides; a test that wants a rejected signature changes the fake's
    // token afterwards.
    void SignInAs(const std::string& token) {
        backend_.SetSessionToken(token);
        SaveStore::SaveAll(ProfileRecord{.sessionToken = token, .serverProfile = ServerProfile{}});
    }

    brenloch::test::EngineWorld world_;
    test::SaveStoreSandbox sandbox_;
    test::FakeBackend backend_;
};

TEST_F(WebBackendTest, SignedPostCarriesHeadersTheBackendAccepts) {
    SignInAs("token-a");
    const RequestResult result =
        Await(WebBackend::SendSigned(EmptyPayload{}, std::string(P::kProfilePath), false));
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.statusCode, "200");
    EXPECT_TRUE(backend_.Rejections().empty());
    const auto received = backend_.Received(P::kProfilePath);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].body, "{}");
    EXPECT_EQ(received[0].Header(P::kContentTypeHeader), P::kJsonMediaType);
    EXPECT_EQ(received[0].Header(P::kTimestampHeader), "1700000000");
    // Every POST first asks for the server time.
    EXPECT_EQ(backend_.Received(P::kServerTimePath).size(), 1u);
}

TEST_F(WebBackendTest, AbsentPayloadIsNullAndEachRequestHasItsOwnNonce) {
    SignInAs("token-a");
    Await(WebBackend::SendSigned(nullptr, std::string(P::kProfilePath), false));
    Await(WebBackend::SendSigned(nullptr, std::string(P::kProfilePath), false));
    const auto received = backend_.Received(P::kProfilePath);
    ASSERT_EQ(received.size(), 2u);
    // A null payload is sent as the text null, while an EmptyPayload is sent as an empty object.
    EXPECT_EQ(received[0].body, "null");
    EXPECT_NE(received[0].Header(P::kNonceHeader), received[1].Header(P::kNonceHeader));
    EXPECT_TRUE(backend_.Rejections().empty());
}

TEST_F(WebBackendTest, ASignatureTheBackendRejectsIsLoggedAndReported) {
    SignInAs("token-a");
    // From here the stored token-a no longer matches, so the signature made with it is refused
    // with 401.
    backend_.SetSessionToken("token-the-backend-expects");
    LogCapture log;
    const RequestResult result =
        Await(WebBackend::SendSigned(EmptyPayload{}, std::string(P::kProfilePath), false));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.statusCode, "401");
    EXPECT_FALSE(result.replyText);
    EXPECT_TRUE(log.Contains(LogLevel::Error, WebBackend::kAuthorizationFailureText));
    // The log line about the refusal must not give away the session token.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "token-a"));
    EXPECT_EQ(backend_.Rejections().size(), 1u);
}

TEST_F(WebBackendTest, GuestModeSendsNothingSignedButTheSignInStillGoesOut) {
    SaveStore::SetGuestMode();
    const RequestResult result =
        Await(WebBackend::SendSigned(EmptyPayload{}, std::string(P::kProfilePath), false));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.statusCode, P::kGuestStatus);
    // Not even the server time is requested: the guest check comes before any traffic.
    EXPECT_TRUE(backend_.ReceivedAll().empty());

    // Signing in is how guest play ends, so it goes out in guest mode. It still asks for the time
    // first but carries no signature, as there is no session token yet.
    const auto [status, reply] = Await(WebBackend::SignIn("ada", "secret"));
    EXPECT_EQ(status, P::kSuccessStatus);
    EXPECT_EQ(backend_.Received(P::kServerTimePath).size(), 1u);
    const auto signIn = backend_.Received(P::kSignInPath);
    ASSERT_EQ(signIn.size(), 1u);
    EXPECT_FALSE(signIn[0].Header(P::kSignatureHeader));
}

TEST_F(WebBackendTest, GetParsesTheReplyAndReportsNoneOnBadJson) {
    EXPECT_EQ(Await(WebBackend::FetchVersionRecord())->version, "1.2.3");
    backend_.SetScript(P::kVersionPath, {200, "{not json"});
    LogCapture log;
    EXPECT_FALSE(Await(WebBackend::FetchVersionRecord()));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(WebBackendTest, FailedServerTimeGivesTimestampZeroAndTheRequestIsStillSigned) {
    SignInAs("token-a");
    backend_.SetScript(P::kServerTimePath, {500, "down"});
    const RequestResult result =
        Await(WebBackend::SendSigned(EmptyPayload{}, std::string(P::kProfilePath), false));
    EXPECT_TRUE(result.success);
    // A failed time request falls back to 0 instead of stopping the post.
    EXPECT_EQ(backend_.Received(P::kProfilePath)[0].Header(P::kTimestampHeader), "0");
}

TEST_F(WebBackendTest, SignInStoresTheProfileListsAndEndsGuestPlay) {
    ServerProfile profile;
    profile.progressEntries = std::vector<ProgressEntry>{{"goal", true}};
    backend_.SetProfile(profile);
    SaveStore::SetGuestMode();
    const auto [status, reply] = Await(WebBackend::SignIn("ada", "secret"));
    EXPECT_EQ(status, "200");
    EXPECT_FALSE(SaveStore::IsGuestMode());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(std::string(SaveKeys::kGuest)));
    EXPECT_EQ(WebBackend::GetSessionToken(), backend_.SessionTokenOf("ada"));
    EXPECT_TRUE(SaveStore::FindProgressEntry("goal"));
    const auto signIn = ParseJson<SignInRequest>(backend_.Received(P::kSignInPath)[0].body);
    EXPECT_EQ(signIn.deviceId, WebBackend::GetDeviceId());
}

TEST_F(WebBackendTest, FailedSignInStoresNothingAndKeepsTheGuestFlag) {
    SaveStore::SetGuestMode();
    const auto [status, reply] = Await(WebBackend::SignIn("", "secret"));
    EXPECT_EQ(status, "403");
    EXPECT_NE(reply.find("unknown account"), std::string::npos);
    EXPECT_FALSE(SaveStore::GetProfile());
    EXPECT_TRUE(SaveStore::IsGuestMode());
}

TEST_F(WebBackendTest, ASignInReplyThatDidNotArriveWholeStoresNothingAndIsNoSuccess) {
    // Both replies carry status 200, so the status alone would pass them as a success. The first
    // stops after ten bytes, at {"token":", and the second is over the limit by the length of the
    // text around its padding.
    const struct {
        const char* name;
        test::FakeBackend::Script script;
    } cases[] = {
        {"cut off", {200, R"({"token":"cut","server":{}})", {}, 10}},
        {"beyond the reply limit",
         {200, R"({"token":"large","padding":")" + std::string(test::SaveStoreSandbox::kReplyMaxBytes, 'x') +
                   R"("})"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // DeleteAll comes first because it would also remove the guest flag that SetGuestMode
        // sets.
        SaveStore::DeleteAll();
        SaveStore::SetGuestMode();
        backend_.SetScript(P::kSignInPath, c.script);
        const auto [status, reply] = Await(WebBackend::SignIn("ada", "secret"));
        EXPECT_NE(status, P::kSuccessStatus);
        EXPECT_FALSE(SaveStore::GetProfile());
        EXPECT_EQ(WebBackend::GetSessionToken(), "");
        EXPECT_TRUE(SaveStore::IsGuestMode());
    }
}

TEST_F(WebBackendTest, ASignInReplyBeyondItsFieldLimitsIsAFailedSignInThatStoresNothing) {
    const std::string over(ReplyFieldLimits::kMaxFieldBytes + 1, 't');
    // In these raw strings \r\n stays a JSON escape, so the parsed token holds a real line break.
    // In a request header that would end the line and begin another, so the token is refused even
    // though it is short.
    const struct {
        const char* name;
        std::string reply;
    } cases[] = {
        {"a token over the limit", R"({"token":")" + over + R"(","server":{}})"},
        {"a token no header can carry", R"({"token":"a\r\nX-Injected: 1","server":{}})"},
        {"a name over the limit", R"({"token":"t","server":{"name":")" + over + R"("}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveStore::DeleteAll();
        SaveStore::SetGuestMode();
        backend_.SetScript(P::kSignInPath, {200, c.reply});
        EXPECT_THROW(Await(WebBackend::SignIn("ada", "secret")), std::runtime_error);
        // ImportSave refuses the same text by the same limits, but its caller gets
        // invalid_argument, while the sign-in throws runtime_error.
        EXPECT_THROW(WebBackend::ImportSave(c.reply), std::invalid_argument);
        EXPECT_FALSE(SaveStore::GetProfile());
        EXPECT_TRUE(SaveStore::IsGuestMode());
    }
    // At the limit the token is stored, and it goes out with the next signed request.
    const std::string atLimit(ReplyFieldLimits::kMaxFieldBytes, 't');
    backend_.SetScript(P::kSignInPath, {200, R"({"token":")" + atLimit + R"(","server":{}})"});
    Await(WebBackend::SignIn("ada", "secret"));
    EXPECT_EQ(WebBackend::GetSessionToken(), atLimit);
    // The fake has to expect the long token too, or the signature would be refused.
    backend_.SetSessionToken(atLimit);
    EXPECT_TRUE(Await(WebBackend::SendSigned(EmptyPayload{}, std::string(P::kProfilePath), false)).success);
}

TEST_F(WebBackendTest, DeviceSessionCheckReadsTheValidFlagOnlyFromASuccess) {
    SignInAs("token-a");
    EXPECT_TRUE(Await(WebBackend::CheckDeviceSession()));
    backend_.SetSessionValid(false);
    EXPECT_FALSE(Await(WebBackend::CheckDeviceSession()));
    // The body says valid, but the status is 500, so the body must not be believed.
    backend_.SetScript(P::kSessionPath, {500, R"({"valid":true})"});
    EXPECT_FALSE(Await(WebBackend::CheckDeviceSession()));
}

TEST_F(WebBackendTest, RefreshKeepsTheTokenAndAccountValuesAndReplacesTheServerPart) {
    // With no stored profile there is nothing to refresh: the call gives false and sends no
    // request.
    EXPECT_FALSE(Await(WebBackend::RefreshProfile()));
    EXPECT_TRUE(backend_.ReceivedAll().empty());
    backend_.SetSessionToken("token-a");
    // The values before ServerProfile belong to the account and must survive the refresh; the
    // changed name shows that the server part was replaced.
    SaveStore::SaveAll(ProfileRecord{"token-a", "second", 3, nullptr, ServerProfile{.name = "old"}});
    backend_.SetProfile(
        ServerProfile{.name = "new", .progressEntries = std::vector<ProgressEntry>{{"p", true}}});
    EXPECT_TRUE(Await(WebBackend::RefreshProfile()));
    const auto profile = SaveStore::GetProfile();
    EXPECT_EQ(profile->sessionToken, "token-a");
    EXPECT_EQ(profile->secondValue, "second");
    EXPECT_EQ(profile->serverProfile->name, "new");
    EXPECT_TRUE(SaveStore::FindProgressEntry("p"));
}

TEST_F(WebBackendTest, ARefreshedProfileTooDeepToStoreLeavesTheStoredProfileUsable) {
    // The reply nests its level record's value so that the reply is `replyLevels` deep; the stored profile
    // wraps the reply one level deeper; alone, the stored level list lies one level shallower.
    const struct {
        int replyLevels;
        bool refreshed;
    } cases[] = {{255, true}, {256, false}};
    backend_.SetSessionToken("token-a");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replyLevels);
        SaveStore::SaveAll(ProfileRecord{"token-a", "second", 3, nullptr, ServerProfile{.name = "old"}});
        // The raw stored texts are kept so that they can be compared exactly after a refused
        // refresh.
        const std::string storedProfile = engine::PlayerPrefs::GetString(std::string(SaveKeys::kProfile));
        const std::string storedLevels = engine::PlayerPrefs::GetString(std::string(SaveKeys::kLevels));
        // The server object, its level list and the record take three levels, hence the
        // subtraction. For 255 the array has 252 levels and the stored profile 256, which is
        // allowed; for 256 it has 253 and the stored profile 257, one too many.
        const Json deepValue = test::NestedArray(c.replyLevels - 3);
        backend_.SetProfile(
            ServerProfile{.name = "new", .levelRecords = std::vector<LevelRecord>{{nullptr, deepValue, 1}}});
        LogCapture log;
        EXPECT_EQ(Await(WebBackend::RefreshProfile()), c.refreshed);
        EXPECT_EQ(WebBackend::GetSessionToken(), "token-a");
        EXPECT_FALSE(SaveStore::IsGuestMode());
        if (c.refreshed) {
            EXPECT_EQ(SaveStore::GetProfile()->serverProfile->name, "new");
            EXPECT_EQ(SaveStore::FindLevelRecord(1)->value, deepValue);
            continue;
        }
        EXPECT_TRUE(log.Contains(LogLevel::Error, "nested 257 levels deep"));
        // The level list alone would be 255 levels deep and within the limit. Both texts must
        // still be unchanged, so the refresh is refused as a whole and not stored in part.
        EXPECT_EQ(engine::PlayerPrefs::GetString(std::string(SaveKeys::kProfile)), storedProfile);
        EXPECT_EQ(engine::PlayerPrefs::GetString(std::string(SaveKeys::kLevels)), storedLevels);
        EXPECT_EQ(SaveStore::GetProfile()->serverProfile->name, "old");
    }
}

TEST_F(WebBackendTest, ImportSaveReplacesTheSaveAndABadTextReachesTheCaller) {
    SaveStore::SetGuestMode();
    WebBackend::ImportSave(R"({"token":"imported","server":{"progress":[{"id":"x","done":1}]}})");
    EXPECT_EQ(WebBackend::GetSessionToken(), "imported");
    EXPECT_TRUE(SaveStore::FindProgressEntry("x")->done);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(std::string(SaveKeys::kGuest)));
    EXPECT_ANY_THROW(WebBackend::ImportSave("not json"));
    // The failed import left the earlier one in place, and that save has no second value, so the
    // result is null.
    EXPECT_EQ(WebBackend::GetProfileSecondValue(), nullptr);
    SaveStore::DeleteAll();
    // With no profile at all the call throws, so null means a profile without the value.
    EXPECT_ANY_THROW(WebBackend::GetProfileSecondValue());
}

}  // namespace
}  // namespace brenloch
