/*
 * Sends account requests through AccountApi to a fake backend and checks both directions: what
 * arrives on the wire and which ApiResult comes back. The fixture installs the fake before a test
 * sends anything, and a request finishes only while Await runs frames, so tests read replies and
 * recorded bodies after awaiting. Scripted replies stand in for the fake's own answers where a
 * test needs a broken, late or oversized one. The last tests cover which base addresses are
 * accepted at all.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/app/Application.h"
#include "platform/core/app/Debug.h"
#include "platform/core/app/SystemInfo.h"
#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/backend/ReplyFieldLimits.h"
#include "src/foundation/backend/WebBackend.h"
#include "src/foundation/save/SaveStore.h"
#include "src/ui/account/api/AccountApi.h"
#include "tests/support/foundation/FakeBackend.h"
#include "tests/support/foundation/FrameDriver.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using B = BackendProtocol;
using P = AccountProtocol;
using engine::LogLevel;

// Members are destroyed in reverse order, so the fake goes first and the world last. State that
// lives outside the fixture, such as the device name source and the application's platform, has to
// be put back in TearDown or it would reach the next test.
class AccountApiTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend_.Install();
        engine::SystemInfo::SetDeviceNameSource([] { return std::string("test-device"); });
    }
    void TearDown() override {
        // Draining comes first, while the world and the fake still exist, so that no request is
        // left running when the shared state below is reset.
        test::DrainWebRequests(world_);
        engine::SystemInfo::SetDeviceNameSource({});
        engine::Application::ResetState();
    }

    // Steps the world until the task completes. A wait that runs out is recorded as a failure but
    // does not stop the test, so Result() is read in either case.
    template <class T>
    T Await(engine::Task<T> task) {
        EXPECT_TRUE(test::RunFramesUntil(world_, [&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // Expects exactly one request on the path, so a test may call this only once it has sent one
    // there and no more. With none received it returns an empty Json instead of indexing an empty
    // list, and the size check has already failed the test.
    Json OnlyBody(std::string_view path) {
        const auto received = backend_.Received(path);
        EXPECT_EQ(received.size(), 1u);
        return received.empty() ? Json() : Json::parse(received[0].body);
    }

    test::EngineWorld world_;
    test::SaveStoreSandbox sandbox_;
    test::FakeBackend backend_;
};

// Whether the request gave a record; a failure is the generic error.
template <class T>
engine::Task<bool> Succeeded(engine::Task<ApiResult<T>> request) {
    // Reducing the result to a bool lets one table hold requests whose record types differ. The
    // task is taken by value and lives in this coroutine's frame while it is awaited.
    const ApiResult<T> result = co_await request;
    if (!result.success) {
        EXPECT_EQ(result.error->code, P::kGenericErrorCode);
    }
    co_return result.success;
}

// The last three members are the expected error. A value of -1 means that the reply gave no usable
// number.
struct ReplyCase {
    const char* name;
    int status;
    std::string body;
    std::chrono::milliseconds delay;
    std::string code;
    std::string message;
    int value;
};

TEST_F(AccountApiTest, RepliesBecomeResultsWithTheirErrorTexts) {
    // Used twice: as the body of one row, and at the end of the test for the members that the
    // table does not compare.
    const std::string errorBody =
        R"({"code":"custom","message":"Shown as it is","value":2,"retryAfter":7,"flag":true})";
    const std::vector<ReplyCase> cases{
        {"429 without a body",
         429,
         "",
         {},
         std::string(P::kRateLimitCode),
         std::string(P::kRateLimitMessage),
         -1},
        {"500 that is not JSON", 500, "<html>down</html>", {}, "", ApiError::FormatStatus(500), -1},
        {"400 with an error record", 400, errorBody, {}, "custom", "Shown as it is", 2},
        {"400 whose value is of the wrong type keeps its code and message",
         400,
         R"({"code":"wrong_code","message":"Two tries left","value":"two"})",
         {},
         "wrong_code",
         "Two tries left",
         -1},
        {"200 that is not JSON",
         200,
         "{not json",
         {},
         std::string(P::kGenericErrorCode),
         std::string(P::kGenericErrorMessage),
         -1},
        {"200 null",
         200,
         "null",
         {},
         std::string(P::kGenericErrorCode),
         std::string(P::kGenericErrorMessage),
         -1},
        {"200 a number",
         200,
         "42",
         {},
         std::string(P::kGenericErrorCode),
         std::string(P::kGenericErrorMessage),
         -1},
        {"200 with a member of the wrong type",
         200,
         R"({"verificationId":5})",
         {},
         std::string(P::kGenericErrorCode),
         std::string(P::kGenericErrorMessage),
         -1},
        {"time-out", 200, "{}", std::chrono::milliseconds(10000), std::string(P::kConnectionErrorCode),
         std::string(P::kConnectionErrorMessage), -1},
    };
    for (const ReplyCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The rows share one path, so the script is set again before each request. Members that
        // the row leaves out of its reply stay at their defaults.
        backend_.SetScript(P::kRequestCodePath, {row.status, row.body, row.delay});
        const ApiResult<RequestCodeReply> result = Await(AccountApi::RequestCode("ada@example.org"));
        EXPECT_FALSE(result.success);
        EXPECT_FALSE(result.data);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->code, row.code);
        EXPECT_EQ(result.error->message, row.message);
        EXPECT_EQ(result.error->value, row.value);
        // Only the time-out row has a delay. Its body is never expected in raw, whereas a failure
        // that did get a reply must still hand over the body unchanged.
        if (row.delay == std::chrono::milliseconds::zero()) {
            EXPECT_EQ(result.raw, row.body);
        }
    }
    // Compares the whole error, which adds retryAfter 7 and flag true to the three members that
    // the rows check.
    const ApiError kept = ApiError::Parse(errorBody, 400);
    EXPECT_EQ(kept, (ApiError{"custom", "Shown as it is", 2, 7, true}));
}

TEST_F(AccountApiTest, ASuccessWithAnIdTokenOrNameBeyondItsLimitIsTheGenericError) {
    // Makes a JSON string literal, quotes included, while the limit counts only the bytes between
    // them. With a limit of 4096, over is 4097 and text(over) is 4099 characters long.
    const auto text = [](std::size_t bytes) { return Json(std::string(bytes, 'v')).dump(); };
    const std::size_t over = ReplyFieldLimits::kMaxFieldBytes + 1;
    const struct {
        const char* name;
        std::string_view path;
        std::string body;
        // A function rather than a ready task, because each case sends its request twice, under
        // two different scripts.
        std::function<engine::Task<bool>()> send;
    } cases[] = {
        {"verification id", P::kRequestCodePath, R"({"verificationId":)" + text(over) + "}",
         [] { return Succeeded(AccountApi::RequestCode("ada@example.org")); }},
        {"flow token", P::kVerifyCodePath, R"({"kind":"users","flowToken":)" + text(over) + "}",
         [] { return Succeeded(AccountApi::VerifyCode("verification", "123456")); }},
        {"user id", P::kListUsersPath, R"({"users":[{"userId":)" + text(over) + "}]}",
         [] { return Succeeded(AccountApi::ListUsers("flow")); }},
        {"user's name", P::kLoginPath, R"({"user":{"firstName":"Ada","lastName":)" + text(over) + "}}",
         [] { return Succeeded(AccountApi::Login("ada", "secret")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend_.SetScript(c.path, {200, c.body});
        EXPECT_FALSE(Await(c.send()));
        // The same reply at the limit is taken.
        std::string atLimit = c.body;
        // Swaps the quoted 4097-byte value for a quoted one of 4096 and leaves the rest of the
        // body alone, so the single byte is all that decides between failure and success.
        atLimit.replace(atLimit.find(text(over)), text(over).size(), text(over - 1));
        backend_.SetScript(c.path, {200, atLimit});
        EXPECT_TRUE(Await(c.send()));
    }
}

TEST_F(AccountApiTest, ARefusedConnectionIsTheConnectionError) {
    backend_.Stop();
    const ApiResult<UserPage> result = Await(AccountApi::ListUsers("flow"));
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, P::kConnectionErrorCode);
    EXPECT_EQ(result.error->message, P::kConnectionErrorMessage);
    EXPECT_EQ(result.error->value, -1);
    // No reply arrived, so raw stays empty, unlike the failures that carry a status and a body.
    EXPECT_EQ(result.raw, "");
}

TEST_F(AccountApiTest, ASuccessCarriesTheRecordAndTheBody) {
    const ApiResult<RequestCodeReply> result = Await(AccountApi::RequestCode("ada@example.org"));
    ASSERT_TRUE(result.success);
    EXPECT_FALSE(result.error);
    EXPECT_FALSE(result.data->verificationId.empty());
    EXPECT_EQ(result.data->resendDelay, test::FakeAccountService::kDefaultResendDelay);
    // The id in the record must equal the one in raw, which shows that both come from the same
    // reply.
    EXPECT_EQ(Json::parse(result.raw)[P::kVerificationIdMember], result.data->verificationId);
}

TEST_F(AccountApiTest, RequestsAreUnsignedPostsWithTheBackendsHeadersAndDeviceMembers) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    SaveStore::SetGuestMode();
    // The caller fills in the device members itself. The body must still carry the backend's
    // device id, the name from SetUp's source and the platform set above, so values in the record
    // cannot replace them.
    RegisterRequest forged;
    forged.deviceId = "forged-id";
    forged.deviceName = "forged-name";
    forged.platform = "forged-platform";
    Await(AccountApi::Register(forged));

    const auto received = backend_.Received(P::kRegisterPath);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, B::kMethod);
    EXPECT_EQ(received[0].path, "/api/" + std::string(P::kRegisterPath));
    EXPECT_EQ(received[0].Header(B::kContentTypeHeader), B::kJsonMediaType);
    EXPECT_EQ(received[0].Header(B::kAcceptHeader), B::kJsonMediaType);
    EXPECT_EQ(received[0].Header(B::kVersionHeader), engine::Application::version());
    EXPECT_FALSE(received[0].Header(B::kAuthorizationHeader));
    EXPECT_FALSE(received[0].Header(B::kSignatureHeader));
    // The body must be the bare JSON object, with nothing placed in front of it.
    EXPECT_TRUE(received[0].body.starts_with("{"));
    const Json body = Json::parse(received[0].body);
    EXPECT_EQ(body[P::kDeviceIdMember], WebBackend::GetDeviceId());
    EXPECT_EQ(body[P::kDeviceNameMember], "test-device");
    EXPECT_EQ(body[P::kPlatformMember], "Android");
    EXPECT_TRUE(backend_.accounts().problems().empty());
    // Nothing goes to the signed path's helpers: no server time is asked for.
    EXPECT_TRUE(backend_.Received(B::kServerTimePath).empty());
}

TEST_F(AccountApiTest, EachEndpointSendsItsMembers) {
    Await(AccountApi::ListUsers("flow-x"));
    // The call names only the flow, so page 1 is the default that goes out.
    EXPECT_EQ(OnlyBody(P::kListUsersPath)[P::kPageMember], 1);
    Await(AccountApi::SelectUser("flow-x", "user-7", 1));
    const Json selection = OnlyBody(P::kSelectUserPath);
    EXPECT_EQ(selection[P::kUserIdMember], "user-7");
    EXPECT_EQ(selection[P::kConfirmedMember], 1);
    // The spaces around the password are part of it and must reach the backend untrimmed.
    Await(AccountApi::Login("ada", "  secret "));
    EXPECT_EQ(OnlyBody(P::kLoginPath)[P::kPasswordMember], "  secret ");
    Await(AccountApi::VerifyCode("verification-9", "1234"));
    EXPECT_EQ(OnlyBody(P::kVerifyCodePath)[P::kVerificationIdMember], "verification-9");
}

TEST_F(AccountApiTest, AnAddressNeitherHttpsNorLoopbackIsRefusedWithoutSending) {
    // Replaces the address for this test with plain http to a host that is not loopback.
    test::SaveStoreSandbox::ConfigureSettings("http://backend.example.org/api/");
    engine::LogCapture log;
    const ApiResult<LoginReply> result = Await(AccountApi::Login("ada", "secret"));
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, P::kConnectionErrorCode);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "neither https nor loopback"));
    // The refusal is logged with its reason, but the password handed to the call must not turn up
    // in that log.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "secret"));
    EXPECT_TRUE(backend_.ReceivedAll().empty());
}

TEST_F(AccountApiTest, OnlyHttpsOrLoopbackAddressesAreSafe) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"https://backend.example.org/api/", true},
        {"HTTPS://backend.example.org/", true},
        {"http://127.0.0.1:8080/api/", true},
        {"http://localhost/api/", true},
        {"http://[::1]:9000/", true},
        {"http://backend.example.org/api/", false},
        {"http://127.0.0.1.example.org/", false},
        {"http://127.0.0.1@example.org/", false},
        {"ftp://127.0.0.1/", false},
        {"", false},
    };
    for (const auto& [url, safe] : cases)
        EXPECT_EQ(AccountApi::IsSafeBaseUrl(url), safe) << url;
}

}  // namespace
}  // namespace brenloch
