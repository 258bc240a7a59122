#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "apps/fakebackend/FakeAccountService.h"
#include "apps/fakebackend/TestHttpServer.h"
#include "src/foundation/backend/ServerProfile.h"
#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch::test {

// A stand-in for the game's web backend on 127.0.0.1: it serves the server time, the version record, the
// sign-in, the device session check, the profile refresh and both steps of every upload, with the paths of
// BackendProtocol, and the account endpoints of AccountProtocol (unsigned; see FakeAccountService). Like the
// real backend it rejects (401) a signed request whose authorization header, body hash, HMAC signature over
// the canonical text or nonce (never reused) is wrong, and a level upload whose check text does not follow
// the check-text rule with the check templates it was given. Every sign-in opens the session of its account
// (a user name, or an identifier's user), whose token is the account's own; the uploads a session makes are
// kept for its account (see ApplyUpload) and come back in the account's sign-in and profile replies, for as
// long as the backend runs. Each endpoint can be scripted to answer otherwise. Thread-safe: the server
// answers on its own threads.
class FakeBackendServer {
public:
    // The check template of a level, 1 to 8; throws for any other level.
    using CheckTemplates = std::function<std::string(int level)>;
    // Replaces an endpoint's normal answer: the status and body given (garbage JSON included), after an
    // optional delay (longer than the client's time-out: a time-out); with cutAfter, the connection closes
    // after that many bytes of the body, although the reply declares the whole body's length.
    struct Script {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
        std::optional<std::size_t> cutAfter{};
    };

    // What became of one request, as the observer sees it once it is answered.
    struct Outcome {
        std::string method;
        std::string path;            // below the base address, e.g. "level"
        bool signedRequest = false;  // it carries a signature header
        bool verified = false;       // its authorization, body hash, signature and nonce were right
        int status = 0;
        // The body of an accepted request; of a refused one, nothing (a request to nowhere: an excerpt).
        std::string body;
        std::size_t bodyBytes = 0;
    };
    using Observer = std::function<void(const Outcome&)>;

    // Listens on the given port of 127.0.0.1 (0: a free one); throws std::runtime_error when it cannot.
    explicit FakeBackendServer(CheckTemplates checkTemplates, int port = 0);
    ~FakeBackendServer();
    FakeBackendServer(const FakeBackendServer&) = delete;
    FakeBackendServer& operator=(const FakeBackendServer&) = delete;

    // The base address the client must use: "http://127.0.0.1:<port>/api/".
    std::string baseUrl() const;
    // Called on the server's threads after each request is answered.
    void SetObserver(Observer observer);

    void SetScript(std::string_view path, Script script);
    void ClearScript(std::string_view path);
    // Stops listening: every later request is refused.
    void Stop();

    // The token of the session that is open without a sign-in, whose account is the empty name; the
    // tokens that sign-ins issue begin with it too.
    void SetSessionToken(std::string token);
    std::string sessionToken() const;
    // The token of an account's session, the same at every sign-in of the account.
    std::string SessionTokenOf(const std::string& account);
    // The account whose session has that token, or none for a token the backend did not issue.
    std::optional<std::string> AccountOfToken(const std::string& token) const;
    void SetServerTime(int time);
    // The version the version endpoint answers ("1.2.3" unless set).
    void SetVersion(std::string version);
    // The second number of every ticket reply.
    void SetTicketNumber(int number);
    // The changes text of the next ticket replies (a JSON array as text), empty for none.
    void SetTicketChanges(std::string changes);
    // The profile every account starts from.
    void SetProfile(ServerProfile profile);
    // What a sign-in or profile refresh of an account answers: the profile set, with the uploads the
    // account's session made applied in the order they were accepted.
    ServerProfile ProfileOf(const std::string& account) const;
    void SetSessionValid(bool valid);

    // What arrived.
    std::vector<brenloch::test::TestHttpRequest> Received(std::string_view path) const;
    std::vector<brenloch::test::TestHttpRequest> ReceivedAll() const;
    // The items of the accepted second steps on an upload path, in arrival order.
    std::vector<Json> AcceptedItems(std::string_view path) const;
    // Why signed requests were rejected.
    std::vector<std::string> Rejections() const;
    // The account endpoints' state.
    FakeAccountService& accounts() { return accounts_; }

    static constexpr int kTicketNumber = 4815162;

private:
    brenloch::test::TestHttpResponse Receive(const brenloch::test::TestHttpRequest& request);
    // A request on a path or method the backend has no endpoint for: 404.
    brenloch::test::TestHttpResponse ReceiveUnknown(const brenloch::test::TestHttpRequest& request);
    // Tells the observer the outcome of the request, with `body` as its body.
    void Report(const brenloch::test::TestHttpRequest& request, std::string body, int status, bool verified);
    brenloch::test::TestHttpResponse Answer(const brenloch::test::TestHttpRequest& request, bool& verified);
    brenloch::test::TestHttpResponse AnswerValid(const std::string& path,
                                                 const brenloch::test::TestHttpRequest& request,
                                                 const std::string& account);
    brenloch::test::TestHttpResponse AnswerUpload(const std::string& path, const Json& body,
                                                  const std::string& account);
    // Why a signed request is refused, or none; account is then the account of its session.
    std::optional<std::string> SignatureProblem(const brenloch::test::TestHttpRequest& request,
                                                std::string& account);
    // The account whose session has that token, or none. The caller holds the mutex.
    std::optional<std::string> AccountOfTokenLocked(const std::string& token) const;
    std::optional<std::string> CheckTextProblem(const Json& item) const;
    std::string IssueTicket();
    void Route(const std::string& method, std::string_view path);
    // The profile record a sign-in of the account answers. The caller holds the mutex.
    Json LoginProfileLocked(const std::string& account);
    std::string SessionTokenLocked(const std::string& account);
    ServerProfile ProfileLocked(const std::string& account) const;

    CheckTemplates checkTemplates_;
    brenloch::test::TestHttpServer server_;
    mutable std::mutex mutex_;
    Observer observer_;
    std::map<std::string, Script, std::less<>> scripts_;
    std::string token_ = "fake-session-token";
    int time_ = 1700000000;
    std::string version_ = "1.2.3";
    int ticketNumber_ = kTicketNumber;
    std::string ticketChanges_;
    ServerProfile profile_;
    bool sessionValid_ = true;
    std::set<std::string> nonces_;
    std::set<std::string> tickets_;
    int nextTicket_ = 1;
    std::map<std::string, std::vector<Json>, std::less<>> accepted_;
    std::vector<std::string> rejections_;
    // The number in each signed-in account's token.
    std::map<std::string, int, std::less<>> sessions_;
    // Each account's accepted uploads, as (path, item) in arrival order.
    std::map<std::string, std::vector<std::pair<std::string, Json>>, std::less<>> uploads_;
    FakeAccountService accounts_;
};

}  // namespace brenloch::test
