/*
 * Checks a fake backend in three forms: as a child process that the game's own web client and save
 * store talk to, as a server object inside the test, and as a bare command-line parser. In the
 * first form a test calls Start, which also points the client at the new port, then signs in,
 * saves records, and judges by the request log, the program's output or a refreshed profile.
 * Uploads and log lines arrive later than the call that causes them, so the tests run frames of
 * the test world until the awaited thing is there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "apps/fakebackend/FakeBackendOptions.h"
#include "apps/fakebackend/FakeBackendServer.h"
#include "apps/fakebackend/RequestLog.h"
#include "platform/core/app/Application.h"
#include "platform/core/app/LogExcerpt.h"
#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/backend/EmptyPayload.h"
#include "src/foundation/backend/ResourceSynchronisation.h"
#include "src/foundation/backend/UploadEnvelope.h"
#include "src/foundation/backend/WebBackend.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/save/store/SaveKeys.h"
#include "src/foundation/settings/GameSettings.h"
#include "src/gameplay/switches/LevelDoneFlag.h"
#include "src/ui/account/api/AccountApi.h"
#include "tests/support/LoopbackSocket.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/foundation/FrameDriver.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using P = BackendProtocol;
using test::SaveStoreSandbox;

// Start gives this to the program and SignInAs can give it to the client. A signed request is
// verified only when both sides hold the same token.
constexpr const char* kProgramToken = "program-session-token";

// The fakebackend program on a free port with a content folder of its own, and a client (the game's
// web backend and save store) set up to talk to it.
class FakeBackendProgramTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so requests still under way can finish while the
    // program and the world exist.
    void TearDown() override { test::DrainWebRequests(world_); }

    // Starts the program with check templates made by templateOf and the extra arguments given.
    void Start(std::string (*templateOf)(int level), const std::vector<std::string>& extra = {}) {
        Json settings = Json::object();
        // Levels count from 1, and each gets a setting named by the prefix and its number. The
        // program reads its templates from this file, so a test chooses through `templateOf`
        // whether they fit what the client sends.
        for (std::size_t level = 1; level <= GameSettings::kCheckTemplateCount; ++level) {
            settings[GameSettings::kCheckTemplateSettingPrefix + std::to_string(level)] =
                templateOf(static_cast<int>(level));
        }
        std::filesystem::create_directories(content());
        // The unnamed stream closes the file at the end of the statement, so the settings are
        // complete before the program starts.
        std::ofstream(content() / "settings.json") << settings.dump();
        std::vector<std::string> arguments{test::BuiltProgram("fakebackend").string(),
                                           "--content",
                                           content().string(),
                                           "--port",
                                           "0",
                                           "--log",
                                           logFile().string(),
                                           "--session-token",
                                           kProgramToken};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        program_ = std::make_unique<test::ServerProcess>(std::move(arguments), folder_.path() / "output.txt");
        // The port is known only once the program runs, so nothing may talk to the backend before
        // Start has returned. A second Start moves the client on to the new port.
        SaveStoreSandbox::ConfigureSettings("http://127.0.0.1:" + std::to_string(program_->port()) + "/api/");
    }

    // Writes the token straight into the store without asking the backend, so a test can also take
    // on a token the program does not know. The empty server profile replaces whatever was stored
    // before.
    void SignInAs(const std::string& token) {
        SaveStore::SaveAll(ProfileRecord{.sessionToken = token, .serverProfile = ServerProfile{}});
    }

    // Signs in as the account screens do, importing the reply; the session token it brought.
    std::string SignInWithPassword(const std::string& userName, const std::string& password) {
        const ApiResult<LoginReply> reply = Await(AccountApi::Login(userName, password));
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a string.
        EXPECT_TRUE(reply.success) << reply.raw;
        // The import puts the reply's session into the store; only after it does GetSessionToken
        // give the new token.
        WebBackend::ImportSave(reply.raw);
        return WebBackend::GetSessionToken();
    }

    // Waits until the log holds count answers with that status on the path; false when they did not come.
    bool WaitForAnswers(std::string_view path, std::size_t count, int status = 200) {
        // The log is opened and counted afresh on each try, as another process keeps adding to it.
        // More answers than `count` are accepted too.
        return test::RunFramesUntil(world_, [&] {
            std::size_t found = 0;
            std::ifstream in(logFile());
            for (std::string line; std::getline(in, line);) {
                const Json entry = Json::parse(line);
                // The log names a path without its leading /api/, as the protocol constants do: a
                // request to /api/nowhere is found as "nowhere".
                found += entry.at("path") == path && entry.at("status") == status ? 1 : 0;
            }
            return found >= count;
        });
    }

    // Keeps the session and the account values and empties every stored list, then refreshes the
    // profile from the backend.
    void ForgetListsAndRefresh() {
        // Read before SaveAll, which replaces the whole record and would otherwise take the
        // session with it.
        const std::string token = WebBackend::GetSessionToken();
        SaveStore::SaveAll(ProfileRecord{.sessionToken = token, .serverProfile = ServerProfile{}});
        // With nothing left here, progress entries seen after the refresh must have come from the
        // backend.
        ASSERT_TRUE(SaveStore::GetProgressEntries().empty());
        EXPECT_TRUE(Await(WebBackend::RefreshProfile()));
    }

    // The log's line for a path, waiting for it to be written; null when none came.
    Json LoggedLine(std::string_view path) {
        // Starts as a null value, which doubles as "not found yet". The loop does not stop at a
        // match, so with several lines for one path the last one is returned.
        Json found;
        test::RunFramesUntil(world_, [&] {
            std::ifstream in(logFile());
            for (std::string line; std::getline(in, line);) {
                Json entry = Json::parse(line);
                if (entry.at("path") == path)
                    found = std::move(entry);
            }
            return !found.is_null();
        });
        return found;
    }

    // Takes the task by value, so it stays alive in this call while frames run and until its
    // result has been read.
    template <class T>
    T Await(engine::Task<T> task) {
        EXPECT_TRUE(test::RunFramesUntil(world_, [&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // Gives each level the template of the next, so level 2 is checked against the one meant for
    // level 3.
    static std::string OtherTemplate(int level) { return SaveStoreSandbox::CheckTemplate(level + 1); }

    std::filesystem::path content() const { return folder_.path() / "content"; }
    std::filesystem::path logFile() const { return folder_.path() / "requests.jsonl"; }

    // Members are destroyed in reverse order: program_ goes first, while the sandbox, the world
    // and the folder with its content and log are still there.
    test::TempFolder folder_;
    brenloch::test::EngineWorld world_;
    SaveStoreSandbox sandbox_;
    std::unique_ptr<test::ServerProcess> program_;
};

TEST_F(FakeBackendProgramTest, SignedLevelUploadIsVerifiedAgainstTheContentsCheckTemplates) {
    Start(&SaveStoreSandbox::CheckTemplate);
    SignInAs(kProgramToken);
    SaveStore::SaveLevelRecord("best", 2);
    // Saving a record starts the upload without waiting for it, so the log line is what shows that
    // it has arrived.
    const Json upload = LoggedLine(P::kLevelPath);
    ASSERT_FALSE(upload.is_null()) << program_->output();
    EXPECT_EQ(upload.at("method"), "POST");
    EXPECT_TRUE(upload.at("signed"));
    EXPECT_TRUE(upload.at("verified"));
    EXPECT_EQ(upload.at("status"), 200);
    EXPECT_EQ(upload.at("body").at("item").at("level"), 2);
    EXPECT_NE(program_->output().find("POST " + std::string(P::kLevelPath) + " 200 (verified)"),
              std::string::npos);
}

TEST_F(FakeBackendProgramTest, LevelUploadWhoseCheckTextFollowsOtherTemplatesIsRefused) {
    Start(&FakeBackendProgramTest::OtherTemplate);
    SignInAs(kProgramToken);
    SaveStore::SaveLevelRecord("best", 2);
    const Json upload = LoggedLine(P::kLevelPath);
    ASSERT_FALSE(upload.is_null()) << program_->output();
    // The signature is right, since the token is the program's own. What fails is the check text
    // inside the item, hence 422 and not the 401 of a wrong signature.
    EXPECT_TRUE(upload.at("verified"));
    EXPECT_EQ(upload.at("status"), 422);
    ForgetListsAndRefresh();
    // The list is optional in the profile, and a backend that kept nothing may leave it out; that
    // counts as empty here.
    const std::vector<LevelRecord> kept =
        SaveStore::GetProfile()->serverProfile->levelRecords.value_or(std::vector<LevelRecord>{});
    EXPECT_TRUE(std::ranges::none_of(kept, [](const LevelRecord& record) { return record.level == 2; }))
        << "a refused upload is not kept";
    // Still found after ForgetListsAndRefresh has replaced the stored profile, so the refusal did
    // not cost the player the record.
    EXPECT_TRUE(SaveStore::FindLevelRecord(2)) << "the player's record waits to be sent again";
}

TEST_F(FakeBackendProgramTest, AProfileRefreshBringsBackWhatTheAccountsSessionUploaded) {
    Start(&SaveStoreSandbox::CheckTemplate, {"--account", "pupil:pw"});
    SignInWithPassword("pupil", "pw");
    SaveStore::SaveProgressEntry({"level1.door", true});
    SaveStore::SaveCheckpoint({1, "Level1", "level1.start", {0, 1, 2}});
    // Two uploads under way at once could arrive in either order, and the checks below depend on
    // level1.descent being the later one.
    ASSERT_TRUE(WaitForAnswers(P::kCheckpointPath, 1)) << "the checkpoints arrive in the order saved";
    SaveStore::SaveCheckpoint({1, "Level1", "level1.descent", {0, 1, 32}});
    // "local value" should not come back: the check further down expects the default text for a
    // finished level in its place.
    SaveStore::SaveLevelRecord("local value", 1);
    SaveStore::SaveTaskRecord("task.bridge", {.id = "task.bridge", .score = 7, .value = 1.0f});
    Await(SaveStore::SaveVariantRecord({"hat.red", true, true}));
    SaveStore::SyncResourceRecords({{"coins", nullptr, 3.0f}}, std::string(P::kResourceTicketPath),
                                   std::string(SaveKeys::kResources));
    for (const auto& [path, count] : {std::pair{P::kProgressPath, 1},
                                      {P::kCheckpointPath, 2},
                                      {P::kLevelPath, 1},
                                      {P::kTaskPath, 1},
                                      {P::kVariantPath, 1},
                                      {P::kResourcePath, 1}}) {
        ASSERT_TRUE(WaitForAnswers(path, count)) << path << "\n" << program_->output();
    }
    // The game has taken the backend's answer: no resource change waits for it any more.
    ASSERT_TRUE(test::RunFramesUntil(
        world_, [] { return !ResourceSynchronisation::HasPending(SaveKeys::kResources); }));

    // Must come after the waits above. An upload not yet answered would be missing from the
    // refreshed profile, and a resource change still pending could hide what the backend holds.
    ForgetListsAndRefresh();

    EXPECT_TRUE(SaveStore::FindProgressEntry("level1.door")->done);
    const std::vector<CheckpointRecord> checkpoints = SaveStore::GetCheckpoints();
    ASSERT_EQ(checkpoints.size(), 2u);
    // Both checkpoints belong to level 1, so the earlier one stays in the list but no longer
    // counts as reached, and level1.descent at z 32 is the current one.
    EXPECT_FALSE(checkpoints[0].reached) << "a later checkpoint of the same level replaces it as reached";
    EXPECT_EQ(SaveStore::GetCurrentCheckpoint()->id, "level1.descent");
    EXPECT_EQ(SaveStore::GetCurrentCheckpoint()->position.z, 32.0f);
    EXPECT_EQ(SaveStore::FindLevelRecord(1)->value, Json(LevelDoneFlag::kDefaultRecordText))
        << "the upload carries no value: the backend keeps the level done";
    EXPECT_EQ(SaveStore::FindTaskRecord("task.bridge")->score, 7);
    EXPECT_TRUE(SaveStore::FindVariantRecord("hat.red")->selected);
    EXPECT_EQ(SaveStore::FindResourceRecord("coins", {}).amount, 3.0f);
}

// The two accounts are told apart by their session tokens. The pupil's token must be the same at
// the second sign-in, which shows that records stay with the account and not with a single
// sign-in.
TEST_F(FakeBackendProgramTest, EachAccountSignsInToASessionAndRecordsOfItsOwn) {
    Start(&SaveStoreSandbox::CheckTemplate, {"--account", "pupil:pw", "--account", "tutor:pw2"});
    const std::string pupilToken = SignInWithPassword("pupil", "pw");
    SaveStore::SaveProgressEntry({"level1.door", true});
    ASSERT_TRUE(WaitForAnswers(P::kProgressPath, 1)) << program_->output();

    const std::string tutorToken = SignInWithPassword("tutor", "pw2");
    EXPECT_NE(tutorToken, pupilToken);
    EXPECT_TRUE(SaveStore::GetProgressEntries().empty()) << "the tutor's sign-in brings the tutor's records";
    // The list was already empty after the import; asking the backend again shows that it holds
    // nothing for the tutor either.
    EXPECT_TRUE(Await(WebBackend::RefreshProfile()));
    EXPECT_TRUE(SaveStore::GetProgressEntries().empty());

    EXPECT_EQ(SignInWithPassword("pupil", "pw"), pupilToken);
    EXPECT_TRUE(SaveStore::FindProgressEntry("level1.door")) << "the pupil's sign-in brings them back";
}

TEST_F(FakeBackendProgramTest, AnUploadWhoseItemIsNoRecordOfItsPathIsRefusedAndNotKept) {
    Start(&SaveStoreSandbox::CheckTemplate);
    SignInAs(kProgramToken);
    // A real ticket is fetched first, so that with ticket and signature in order the malformed
    // item is the only ground left for the 400.
    const std::optional<SyncReply> ticket =
        Await(WebBackend::PostAndParse(std::string(P::kProgressTicketPath), nullptr));
    ASSERT_TRUE(ticket) << program_->output();
    const RequestResult result =
        Await(WebBackend::SendSigned(UploadEnvelope<Json>{ticket->ticket, Json("not a progress entry")},
                                     std::string(P::kProgressPath), false));
    EXPECT_EQ(result.statusCode, "400");
    // Clears the local lists first, so an entry seen afterwards could only be one the backend had
    // kept.
    ForgetListsAndRefresh();
    EXPECT_TRUE(SaveStore::GetProgressEntries().empty());
}

TEST_F(FakeBackendProgramTest, RequestSignedWithAnotherTokenIsRefusedAndLoggedAsNotVerified) {
    Start(&SaveStoreSandbox::CheckTemplate);
    // The client signs with this token while the program knows only kProgramToken, so the
    // signature cannot match.
    SignInAs("someone-elses-token");
    const RequestResult result = [&] {
        engine::Task<RequestResult> task =
            WebBackend::SendSigned(EmptyPayload{}, std::string(P::kProfilePath), false);
        EXPECT_TRUE(test::RunFramesUntil(world_, [&] { return task.IsCompleted(); }));
        return task.Result();
    }();
    // The client's result holds the status as text, while the log holds it as a number, so "401"
    // here and 401 below are the same answer.
    EXPECT_EQ(result.statusCode, "401");
    const Json logged = LoggedLine(P::kProfilePath);
    ASSERT_FALSE(logged.is_null()) << program_->output();
    EXPECT_TRUE(logged.at("signed"));
    EXPECT_FALSE(logged.at("verified"));
    EXPECT_EQ(logged.at("status"), 401);
    EXPECT_NE(program_->output().find("POST " + std::string(P::kProfilePath) + " 401 (not verified)"),
              std::string::npos);
}

// A POST as a hostile client would send it, unsigned, to the profile path.
std::string UnsignedPost(const std::string& body) {
    // Content-Length is taken from the body itself, so the framing is right and only the missing
    // signature gives cause for a refusal. That makes 401 the normal answer to this request in the
    // tests below.
    return "POST /api/" + std::string(P::kProfilePath) +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

TEST_F(FakeBackendProgramTest, AHostileBodyIsAnsweredAndLoggedAndTheProgramGoesOn) {
    Start(&SaveStoreSandbox::CheckTemplate);
    // These 200,000 bytes are well-formed JSON, but a parser that recurses would go 100,000 calls
    // deep and could run out of stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');

    EXPECT_EQ(test::SendRawRequest(program_->port(), UnsignedPost(deep)).status, 401) << program_->output();
    const Json logged = LoggedLine(P::kProfilePath);
    ASSERT_FALSE(logged.is_null()) << program_->output();
    EXPECT_TRUE(logged.at("body").is_null()) << "a refused body is not logged";
    // The size is logged even though the body is not, so the log still tells how much was sent.
    EXPECT_EQ(logged.at("bodyBytes"), deep.size());

    // Declares 100,000,000 bytes and sends none of them, so the 413 has to be given from the head
    // alone.
    const std::string tooLarge = "POST /api/" + std::string(P::kProfilePath) +
                                 " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000000\r\n\r\n";
    EXPECT_EQ(test::SendRawRequest(program_->port(), tooLarge).status, 413);
    // An ordinary request at the end, to show that the program outlived both bodies.
    EXPECT_EQ(test::SendRawRequest(program_->port(), UnsignedPost("{}")).status, 401);
}

TEST_F(FakeBackendProgramTest, SlowRequestsDoNotKeepANormalRequestWaiting) {
    Start(&SaveStoreSandbox::CheckTemplate);
    std::vector<std::unique_ptr<test::LoopbackSocket>> slow;
    for (int i = 0; i < 40; ++i) {
        slow.push_back(std::make_unique<test::LoopbackSocket>(program_->port()));
        ASSERT_TRUE(slow.back()->connected()) << "connection " << i;
        // The request line stops in the middle of its path, so each of the 40 connections leaves
        // the server waiting for more. They stay open until the test ends.
        slow.back()->Send("POST /api/");
    }

    EXPECT_EQ(test::SendRawRequest(program_->port(), UnsignedPost("{}")).status, 401) << program_->output();
}

TEST_F(FakeBackendProgramTest, ARequestOnAPathWithoutEndpointIsAnswered404AndPrintedAndLogged) {
    Start(&SaveStoreSandbox::CheckTemplate);
    // It carries no signature and still gets 404 and not 401, so an unknown path is settled before
    // signatures come into play.
    const std::string request = "GET /api/nowhere HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

    EXPECT_EQ(test::SendRawRequest(program_->port(), request).status, 404);
    const Json logged = LoggedLine("nowhere");
    ASSERT_FALSE(logged.is_null()) << program_->output();
    EXPECT_EQ(logged.at("method"), "GET");
    EXPECT_EQ(logged.at("status"), 404);
    EXPECT_FALSE(logged.at("signed"));
    EXPECT_NE(program_->output().find("fakebackend: GET nowhere 404"), std::string::npos)
        << program_->output();
}

TEST_F(FakeBackendProgramTest, LargeBodiesSentToNowhereAreLoggedAsShortExcerpts) {
    Start(&SaveStoreSandbox::CheckTemplate);
    // A body of 1 MiB, sent three times. Logged whole, the three would take over 3 MiB; the limit
    // checked at the end is 4,096 bytes for the entire file.
    const std::string body(1 << 20, 'b');
    const std::string request =
        "POST /api/nowhere HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\n\r\n" + body;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(test::SendRawRequest(program_->port(), request).status, 404) << program_->output();

    // Waits for all three lines, so that the file size below covers each of the requests. The
    // status is named because WaitForAnswers counts only 200 by default.
    ASSERT_TRUE(WaitForAnswers("nowhere", 3, 404)) << program_->output();
    const Json logged = LoggedLine("nowhere");
    EXPECT_EQ(logged.at("body"), engine::LogExcerpt::Of(body));
    EXPECT_LT(std::filesystem::file_size(logFile()), 4096u);
}

TEST(FakeBackendServerTest, ARequestToNowhereIsKeptWithoutItsBody) {
    // The check-template callback can return an empty text because no level upload is made here.
    test::FakeBackendServer server([](int) { return std::string(); });
    std::vector<std::string> observed;
    // The observer and the server's own list differ on purpose in this test: the observer is shown
    // an excerpt of the body, while the list keeps none of it.
    server.SetObserver(
        [&observed](const test::FakeBackendServer::Outcome& outcome) { observed.push_back(outcome.body); });
    const std::string body(1 << 20, 'b');
    const std::string request =
        "POST /api/nowhere HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\n\r\n" + body;

    // "http://127.0.0.1:<port>/api/"
    const std::string address = server.baseUrl();
    const int port = std::stoi(address.substr(address.rfind(':') + 1));
    EXPECT_EQ(test::SendRawRequest(port, request).status, 404);

    const auto received = server.ReceivedAll();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].path, "/api/nowhere");
    EXPECT_EQ(received[0].body, "");
    EXPECT_EQ(observed, std::vector<std::string>{engine::LogExcerpt::Of(body)});
}

// The port of a fake backend run in the test.
int PortOf(const test::FakeBackendServer& server) {
    const std::string address = server.baseUrl();
    return std::stoi(address.substr(address.rfind(':') + 1));
}

TEST(FakeBackendServerTest, OfARefusedBodyOnEveryPathTheStartIsKeptAndItsSizeAloneTold) {
    test::FakeBackendServer server([](int) { return std::string(); });
    std::vector<test::FakeBackendServer::Outcome> observed;
    server.SetObserver(
        [&observed](const test::FakeBackendServer::Outcome& outcome) { observed.push_back(outcome); });
    const std::string body(4 << 20, 'b');

    // Covers uploads, the profile and a ticket path, as the rule must hold wherever an unsigned
    // body is refused.
    for (std::string_view path : {P::kProgressPath, P::kCheckpointPath, P::kLevelPath, P::kResourcePath,
                                  P::kTaskPath, P::kVariantPath, P::kProfilePath, P::kProgressTicketPath}) {
        SCOPED_TRACE(std::string(path));
        const std::string request =
            "POST /api/" + std::string(path) +
            " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
            body;
        EXPECT_EQ(test::SendRawRequest(PortOf(server), request).status, 401);

        // Received takes the path without /api/ and gives only the requests for it, so one entry
        // is expected although the server has answered others by then.
        const auto received = server.Received(path);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_LE(received[0].body.size(), 4096u) << "only the start of it is kept";
        EXPECT_EQ(received[0].bodyBytes, body.size());
        ASSERT_FALSE(observed.empty());
        // On a known path the observer gets no body text at all, unlike the excerpt it is shown
        // for /api/nowhere.
        EXPECT_EQ(observed.back().body, "");
        const std::string line = RequestLog::LineOf(observed.back());
        EXPECT_LT(line.size(), 300u) << line;
        // The logged size is that of the whole body, 4 << 20 or 4,194,304 bytes, and not of the
        // start that was kept.
        EXPECT_NE(line.find("\"bodyBytes\":4194304"), std::string::npos) << line;
    }
}

// Bytes behind a head that declares no body, or a body of another framing, are never read as one.
TEST(FakeBackendServerTest, NoBodyIsReadBeyondWhatItsHeadDeclares) {
    // Three heads are tried: one without a length, one that is chunked, and one with two different
    // lengths. Only the first gets as far as an endpoint, where it is refused with 401 for want of
    // a signature.
    test::FakeBackendServer server([](int) { return std::string(); });
    const std::string path = "/api/" + std::string(P::kProgressPath);

    EXPECT_EQ(test::SendRawRequest(PortOf(server), "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" +
                                                       std::string(1 << 20, 'b'))
                  .status,
              401);
    // Chunk sizes are hexadecimal, so 100000 announces 1,048,576 bytes, exactly what follows. The
    // chunk is well formed, and 411 is given for the missing Content-Length.
    EXPECT_EQ(test::SendRawRequest(PortOf(server), "POST " + path +
                                                       " HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: "
                                                       "chunked\r\n\r\n100000\r\n" +
                                                       std::string(1 << 20, 'b'))
                  .status,
              411);
    EXPECT_EQ(test::SendRawRequest(PortOf(server), "POST " + path +
                                                       " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n"
                                                       "Content-Length: 3\r\n\r\n{}")
                  .status,
              400);

    const auto received = server.Received(P::kProgressPath);
    ASSERT_EQ(received.size(), 1u) << "the refused heads reach no endpoint";
    // The 1 MiB sent behind the first head was not counted as its body, since that head declares
    // none.
    EXPECT_EQ(received[0].bodyBytes, 0u);
}

TEST_F(FakeBackendProgramTest, AnsweredVersionIsTheGamesOwnUnlessNamed) {
    Start(&SaveStoreSandbox::CheckTemplate);
    EXPECT_EQ(Await(WebBackend::FetchVersionRecord())->version, engine::Application::version());
    // Ends the first program before the second starts. Without this both would run for a moment on
    // the same content folder and log, because Start creates the new process before it lets go of
    // the old one.
    program_.reset();

    Start(&SaveStoreSandbox::CheckTemplate, {"--version", "9.1"});
    EXPECT_EQ(Await(WebBackend::FetchVersionRecord())->version, "9.1");
}

TEST_F(FakeBackendProgramTest, AnAccountNamedOnTheCommandLineSignsInWithItsPasswordOnly) {
    // The name ends at the first colon and the rest is the password, so this is the account
    // "pupil" with the password "road:pass".
    Start(&SaveStoreSandbox::CheckTemplate, {"--account", "pupil:road:pass"});

    const ApiResult<LoginReply> accepted = Await(AccountApi::Login("pupil", "road:pass"));
    EXPECT_TRUE(accepted.success) << accepted.raw;
    EXPECT_NE(accepted.raw.find(kProgramToken), std::string::npos) << "the session to import";

    // "road" is what a split at each colon would take for the password, so it has to be refused.
    const ApiResult<LoginReply> refused = Await(AccountApi::Login("pupil", "road"));
    EXPECT_FALSE(refused.success);
}

TEST_F(FakeBackendProgramTest, ASecondProgramOnAPortTheFirstServesCannotStart) {
    Start(&SaveStoreSandbox::CheckTemplate);
    // Names the port the first program holds instead of 0, and gives no --log, so the first
    // program's log is left alone.
    const std::vector<std::string> arguments{test::BuiltProgram("fakebackend").string(), "--content",
                                             content().string(), "--port", std::to_string(program_->port())};
    // With the SO_REUSEPORT socket option two processes can listen on one port, and the system
    // then divides the connections between them. The second program has to fail at its start, so
    // that a client cannot end up at the wrong one.
    try {
        test::ServerProcess second(arguments, folder_.path() / "second.txt");
        ADD_FAILURE() << "a second program serves port " << program_->port();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("cannot serve"), std::string::npos) << error.what();
    }
    EXPECT_EQ(test::SendRawRequest(program_->port(), UnsignedPost("{}")).status, 401) << "the first goes on";
}

TEST(FakeBackendOptionsTest, HelpIsAskedForWhateverElseTheCommandLineHolds) {
    // In the last row --help stands where the value of --port belongs and is still taken as the
    // request for help.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--help"}, {"--content", "c", "--help"}, {"--port", "--help"}}) {
        EXPECT_TRUE(FakeBackendOptions::Parse(arguments).help) << arguments.size() << " arguments";
    }
    EXPECT_NE(std::string(FakeBackendOptions::Usage()).find("--help"), std::string::npos);
}

TEST(FakeBackendOptionsTest, BadCommandLinesAreRefusedWithTheirProblem) {
    // Each row breaks one rule and gives the exact message for it. 65536 is the first number that
    // does not fit a 16-bit port, and ":pw" and "pupil:" show that neither half of an account may
    // be empty.
    const struct {
        std::vector<std::string> arguments;
        std::string problem;
    } cases[] = {
        {{"--content", "c"}, "both --content DIR and --port N are needed"},
        {{"--content", "c", "--port", "65536"}, "--port needs a number from 0 to 65535, not '65536'"},
        {{"--content", "c", "--port", "8x"}, "--port needs a number from 0 to 65535, not '8x'"},
        {{"--content", "c", "--port", " 80"}, "--port needs a number from 0 to 65535, not ' 80'"},
        {{"--content", "c", "--port"}, "--port needs a value"},
        {{"--content", "c", "--port", "0", "--verbose", "1"}, "unknown argument '--verbose'"},
        {{"--content", "c", "--port", "0", "--session-token", ""}, "--session-token needs a non-empty text"},
        {{"--content", "c", "--port", "0", "--version", ""}, "--version needs a non-empty text"},
        {{"--content", "c", "--port", "0", "--account", "pupil"},
         "--account needs NAME:PASSWORD, not 'pupil'"},
        {{"--content", "c", "--port", "0", "--account", ":pw"}, "--account needs NAME:PASSWORD, not ':pw'"},
        {{"--content", "c", "--port", "0", "--account", "pupil:"},
         "--account needs NAME:PASSWORD, not 'pupil:'"},
    };
    for (const auto& [arguments, problem] : cases) {
        try {
            FakeBackendOptions::Parse(arguments);
            // Reached only when Parse returns without throwing; the message then tells which row
            // was accepted.
            ADD_FAILURE() << "accepted: " << problem;
        } catch (const FakeBackendOptions::UsageError& error) {
            EXPECT_EQ(error.what(), problem);
        }
    }
    // A good command line with its options in another order than above. Options not named keep
    // their defaults: no help and no accounts.
    const FakeBackendOptions options =
        FakeBackendOptions::Parse({"--port", "0", "--content", "c", "--log", "l"});
    EXPECT_EQ(options.port, 0);
    EXPECT_EQ(options.content, "c");
    EXPECT_EQ(options.log, "l");
    EXPECT_FALSE(options.help);
    EXPECT_TRUE(options.accounts.empty());
}

}  // namespace
}  // namespace brenloch
