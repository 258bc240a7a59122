/*
 * Runs WebBackend operations against a fake backend with one fault set per case, and checks both
 * what the caller gets and what is logged. Each row of the table pairs a fault with an operation;
 * the operation starts a task, and Outcome drives frames until it ends and turns the value or the
 * thrown error into text. The one parameterised test compares that text with the row and then
 * looks through the captured log. A signed-in profile must be stored before the operation starts,
 * because signed requests use its session token.
 */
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

// Expected outcome of the rows that accept any thrown error, and the prefix Outcome puts before
// the error's message.
constexpr std::string_view kError = "error";

// Runs the task to its end and describes what came out: its value as text, or "error: " and the message
// of what it threw.
template <class T, class Describe>
std::string Outcome(brenloch::test::EngineWorld& world, engine::Task<T> task, Describe describe) {
    // Fifteen seconds is more than the longest scripted delay, 11 s, so a reply that is merely
    // late cannot outlast the wait.
    EXPECT_TRUE(test::RunFramesUntil(
        world, [&] { return task.IsCompleted(); }, std::chrono::seconds(15)));
    // Result throws the stored error of a faulted task, so it is called inside the try block to
    // get at the message.
    if (task.IsFaulted()) {
        try {
            task.Result();
        } catch (const std::exception& error) {
            return std::string(kError) + ": " + error.what();
        }
    }
    return describe(task.Result());
}

// Shows the status and whether a reply text came back: a 401 gives "failed 401 none", a 500 with a
// body "failed 500 reply".
std::string Describe(const RequestResult& r) {
    return (r.success ? "ok " : "failed ") + r.statusCode + (r.replyText ? " reply" : " none");
}

using Operation = std::function<std::string(brenloch::test::EngineWorld&)>;

const Operation kSignedPost = [](auto& world) {
    return Outcome(world, WebBackend::SendSigned(EmptyPayload{}, std::string(P::kProfilePath), false),
                   [](const RequestResult& r) { return Describe(r); });
};
// Tells two failures apart: a refused request gives no value, while a successful reply that cannot
// be parsed throws to the caller.
const Operation kTicket = [](auto& world) {
    return Outcome(world, WebBackend::PostAndParse(std::string(P::kTaskTicketPath), nullptr),
                   [](const std::optional<SyncReply>& r) { return r ? "reply" : "none"; });
};
// Unlike the ticket request, an unparsable reply here gives no value and a log line instead of an
// error.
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
// Depends on the profile stored in SetUp: without one a refresh sends no request and gives false
// for that reason alone.
const Operation kRefresh = [](auto& world) {
    return Outcome(world, WebBackend::RefreshProfile(), [](bool done) { return done ? "true" : "false"; });
};
// Keeps only the status, the first of the pair; the reply text is not compared.
const Operation kSignIn = [](auto& world) {
    return Outcome(world, WebBackend::SignIn("ada", "secret"),
                   [](const std::pair<std::string, std::string>& r) { return r.first; });
};

// One row of the table. The name becomes part of the test's name, so it must be unique and hold
// only characters GoogleTest allows there.
struct FailureCase {
    const char* name;
    std::function<void(Fake&)> fault;
    Operation operation;
    std::string expected;     // "error" for any error the operation throws
    std::string_view logged;  // a fragment of an error line or of the error thrown, or empty for none
};

void Script(Fake& fake, std::string_view path, int status, std::string body, int delayMs = 0) {
    fake.SetScript(path, {status, std::move(body), std::chrono::milliseconds(delayMs)});
}

// A whole-looking 200 whose connection closes after a few bytes of its declared body.
void CutOff(Fake& fake, std::string_view path) {
    // The last value is the number of body bytes sent before the close: eight bytes end after
    // {"ticket, in the middle of a key. The empty braces leave the delay at zero.
    fake.SetScript(path, {200, R"({"ticket":"t","padding":"0123456789"})", {}, 8});
}

// A reply beyond the test settings' limit of 1 MiB.
std::string OversizedReply() {
    // The two quotes come on top of kReplyMaxBytes characters, so the body is a valid JSON string
    // two bytes over the limit.
    return "\"" + std::string(test::SaveStoreSandbox::kReplyMaxBytes, 'x') + "\"";
}

// Valid JSON nested far beyond the parser's limit, yet within the reply limit.
std::string DeeplyNestedReply() {
    // Both halves together are 200000 bytes, well under the 1048576 allowed, so the nesting and
    // not the size makes the reply fail.
    constexpr std::size_t kLevels = 100000;
    return std::string(kLevels, '[') + std::string(kLevels, ']');
}

// Error lines quote at most a short excerpt of what the backend sent.
constexpr std::size_t kLongestLogLine = 1200;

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
    {"GetReplyTooLarge", [](Fake& f) { Script(f, P::kVersionPath, 200, OversizedReply()); }, kVersion, "none",
     "GET of version failed with status 200: The response body is larger than the limit of 1048576 bytes"},
    {"PostReplyTooLarge", [](Fake& f) { Script(f, P::kProfilePath, 200, OversizedReply()); }, kSignedPost,
     "failed incomplete reply", "failed with status 200: The response body is larger than the limit"},
    {"PostReplyCutOff", [](Fake& f) { CutOff(f, P::kProfilePath); }, kSignedPost, "failed incomplete reply",
     "failed with status 200"},
    {"SignInReplyTooLarge", [](Fake& f) { Script(f, P::kSignInPath, 200, OversizedReply()); }, kSignIn,
     "incomplete", "larger than the limit of 1048576 bytes"},
    {"SignInReplyCutOff", [](Fake& f) { CutOff(f, P::kSignInPath); }, kSignIn, "incomplete",
     "failed with status 200"},
    {"RefreshReplyCutOff", [](Fake& f) { CutOff(f, P::kProfilePath); }, kRefresh, "false",
     "failed with status 200"},
    {"ErrorWithALargeBody", [](Fake& f) { Script(f, P::kProfilePath, 500, std::string(500000, 'e')); },
     kSignedPost, "failed 500 reply", "(500000 bytes in all)"},
    {"GetErrorWithALargeBody", [](Fake& f) { Script(f, P::kVersionPath, 503, std::string(500000, 'e')); },
     kVersion, "none", "(500000 bytes in all)"},
    {"GetReplyNestedDeeply", [](Fake& f) { Script(f, P::kVersionPath, 200, DeeplyNestedReply()); }, kVersion,
     "none", "/api/version cannot be read: the JSON text is nested deeper than 256 levels"},
    {"RefreshReplyNestedDeeply", [](Fake& f) { Script(f, P::kProfilePath, 200, DeeplyNestedReply()); },
     kRefresh, "false", "/api/account/profile cannot be read: the JSON text is nested deeper"},
    {"TicketReplyNestedDeeply", [](Fake& f) { Script(f, P::kTaskTicketPath, 200, DeeplyNestedReply()); },
     kTicket, "error", "/api/tasks/ticket cannot be read: the JSON text is nested deeper"},
    {"SessionReplyNestedDeeply", [](Fake& f) { Script(f, P::kSessionPath, 200, DeeplyNestedReply()); },
     kSession, "error", "/api/account/session cannot be read: the JSON text is nested deeper"},
    {"SignInReplyNestedDeeply", [](Fake& f) { Script(f, P::kSignInPath, 200, DeeplyNestedReply()); }, kSignIn,
     "error", "/api/account/sign-in cannot be read: the JSON text is nested deeper"},
};

class BackendFailureTest : public ::testing::TestWithParam<FailureCase> {
protected:
    void SetUp() override {
        backend_.Install();
        // Signs in with the token the fake backend expects, so a failure comes from the row's
        // fault and not from a rejected signature.
        SaveStore::SaveAll(
            ProfileRecord{.sessionToken = backend_.sessionToken(), .serverProfile = ServerProfile{}});
    }
    // Requests still under way are dealt with while the world and the fake backend exist.
    void TearDown() override { test::DrainWebRequests(world_); }

    brenloch::test::EngineWorld world_;
    test::SaveStoreSandbox sandbox_;
    Fake backend_;
};

TEST_P(BackendFailureTest, IsReportedAndLogged) {
    const FailureCase& failure = GetParam();
    failure.fault(backend_);
    // Capturing starts after the fault is set, so the log holds what the operation itself causes.
    engine::LogCapture log;
    const std::string outcome = failure.operation(world_);
    if (failure.expected == kError) {
        EXPECT_TRUE(outcome.starts_with(std::string(kError) + ": ")) << outcome;
    } else {
        EXPECT_EQ(outcome, failure.expected);
    }
    if (!failure.logged.empty()) {
        // The fragment may be in the error thrown to the caller instead of the log, so either
        // place will do.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, failure.logged) ||
                    outcome.find(failure.logged) != std::string::npos)
            << "expected a line with: " << failure.logged;
    }
    // These two rules hold for each row whatever its outcome: no captured line may contain the
    // session token, and none may exceed 1200 bytes, even when the backend sent 500000.
    for (const engine::LogEntry& entry : log.entries()) {
        EXPECT_EQ(entry.message.find(backend_.sessionToken()), std::string::npos) << entry.message;
        EXPECT_LE(entry.message.size(), kLongestLogLine) << entry.message.substr(0, kLongestLogLine);
    }
}

// Names each test after its row, as in Table/BackendFailureTest.IsReportedAndLogged/Unauthorized.
INSTANTIATE_TEST_SUITE_P(Table, BackendFailureTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brenloch
