#include <gtest/gtest.h>

#include <functional>

#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/backend/EmptyPayload.h"
#include "src/foundation/backend/WebBackend.h"
#include "src/foundation/save/SaveStore.h"
#include "tests/support/foundation/FakeBackend.h"
#include "tests/support/foundation/FrameDriver.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using P = BackendProtocol;
using Fake = test::FakeBackend;

// Runs the task to its end and describes what came out: its value as text, or "error".
template <class T, class Describe>
std::string Outcome(brenloch::test::EngineWorld& world, engine::Task<T> task, Describe describe) {
    EXPECT_TRUE(test::RunFramesUntil(
        world, [&] { return task.IsCompleted(); }, std::chrono::seconds(15)));
    if (task.IsFaulted()) {
        return "error";
    }
    return describe(task.Result());
}

std::string Describe(const RequestResult& r) {
    return (r.success ? "ok " : "failed ") + r.statusCode + (r.replyText ? " reply" : " none");
}

using Operation = std::function<std::string(brenloch::test::EngineWorld&)>;

const Operation kSignedPost = [](auto& world) {
    return Outcome(world, WebBackend::SendSigned(EmptyPayload{}, std::string(P::kProfilePath), false),
                   [](const RequestResult& r) { return Describe(r); });
};
const Operation kTicket = [](auto& world) {
    return Outcome(world, WebBackend::PostAndParse(std::string(P::kTaskTicketPath), nullptr),
                   [](const std::optional<SyncReply>& r) { return r ? "reply" : "none"; });
};
const Operation kVersion = [](auto& world) {
    return Outcome(world, WebBackend::FetchVersionRecord(),
                   [](const std::optional<VersionRecord>& r) { return r ? "reply" : "none"; });
};
const Operation kServerTime = [](auto& world) {
    return Outcome(world, WebBackend::GetServerTime(), [](int time) { return std::to_string(time); });
};
const Operation kSession = [](auto& world) {
    return Outcome(world, WebBackend::CheckDeviceSession(),
                   [](bool valid) { return valid ? "true" : "false"; });
};
const Operation kRefresh = [](auto& world) {
    return Outcome(world, WebBackend::RefreshProfile(), [](bool done) { return done ? "true" : "false"; });
};
const Operation kSignIn = [](auto& world) {
    return Outcome(world, WebBackend::SignIn("ada", "secret"),
                   [](const std::pair<std::string, std::string>& r) { return r.first; });
};

struct FailureCase {
    const char* name;
    std::function<void(Fake&)> fault;
    Operation operation;
    std::string expected;
    std::string_view logged;  // a fragment of an error line, or empty for none
};

void Script(Fake& fake, std::string_view path, int status, std::string body, int delayMs = 0) {
    fake.SetScript(path, {status, std::move(body), std::chrono::milliseconds(delayMs)});
}

// The sandbox sets a 2 s request time-out; the delays below are longer.
const FailureCase kCases[] = {
    {"Unauthorized", [](Fake& f) { Script(f, P::kProfilePath, 401, "who are you"); }, kSignedPost,
     "failed 401 none", WebBackend::kAuthorizationFailureText},
    {"ServerError", [](Fake& f) { Script(f, P::kProfilePath, 500, "boom"); }, kSignedPost, "failed 500 reply",
     WebBackend::kReplyPrefix},
    {"PostTimesOut", [](Fake& f) { Script(f, P::kProfilePath, 200, "{}", 3000); }, kSignedPost,
     "failed 0 reply", "failed with status 0: Operation timed out"},
    {"ConnectionRefused", [](Fake& f) { f.Stop(); }, kSignedPost, "failed 0 reply",
     "failed with status 0: Failed to connect"},
    {"GetConnectionRefused", [](Fake& f) { f.Stop(); }, kVersion, "none",
     "GET of version failed with status 0: Failed to connect"},
    {"TicketRequestFails", [](Fake& f) { Script(f, P::kTaskTicketPath, 503, "busy"); }, kTicket, "none",
     WebBackend::kReplyPrefix},
    {"TicketReplyIsGarbage", [](Fake& f) { Script(f, P::kTaskTicketPath, 200, "{\"ticket\":"); }, kTicket,
     "error", ""},
    {"GetReplyIsGarbage", [](Fake& f) { Script(f, P::kVersionPath, 200, "<html>"); }, kVersion, "none",
     WebBackend::kGetParseFailureText},
    {"GetTimesOut", [](Fake& f) { Script(f, P::kVersionPath, 200, "{}", 11000); }, kVersion, "none",
     "GET of version failed with status 0: Operation timed out"},
    {"GetStatusFails", [](Fake& f) { Script(f, P::kVersionPath, 404, "gone"); }, kVersion, "none",
     "GET of version failed with status 404: gone"},
    {"ServerTimeTimesOut", [](Fake& f) { Script(f, P::kServerTimePath, 200, "{}", 3000); }, kServerTime, "0",
     "GET of time failed"},
    {"SessionCheckFails", [](Fake& f) { Script(f, P::kSessionPath, 500, R"({"valid":true})"); }, kSession,
     "false", WebBackend::kReplyPrefix},
    {"SessionReplyWithoutMember", [](Fake& f) { Script(f, P::kSessionPath, 200, R"({"other":1})"); },
     kSession, "error", ""},
    {"RefreshReplyIsGarbage", [](Fake& f) { Script(f, P::kProfilePath, 200, "[1,2"); }, kRefresh, "false",
     WebBackend::kRefreshFailureText},
    {"RefreshReplyIsNull", [](Fake& f) { Script(f, P::kProfilePath, 200, "null"); }, kRefresh, "false", ""},
    {"SignInReplyIsGarbage", [](Fake& f) { Script(f, P::kSignInPath, 200, "nope"); }, kSignIn, "error", ""},
};

class BackendFailureTest : public ::testing::TestWithParam<FailureCase> {
protected:
    void SetUp() override {
        backend_.Install();
        SaveStore::SaveAll(
            ProfileRecord{.sessionToken = backend_.sessionToken(), .serverProfile = ServerProfile{}});
    }
    void TearDown() override { test::DrainWebRequests(world_); }

    brenloch::test::EngineWorld world_;
    test::SaveStoreSandbox sandbox_;
    Fake backend_;
};

TEST_P(BackendFailureTest, IsReportedAndLogged) {
    const FailureCase& failure = GetParam();
    failure.fault(backend_);
    engine::LogCapture log;
    EXPECT_EQ(failure.operation(world_), failure.expected);
    if (!failure.logged.empty()) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, failure.logged))
            << "expected a line with: " << failure.logged;
    }
    for (const engine::LogEntry& entry : log.entries()) {
        EXPECT_EQ(entry.message.find(backend_.sessionToken()), std::string::npos) << entry.message;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BackendFailureTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brenloch
