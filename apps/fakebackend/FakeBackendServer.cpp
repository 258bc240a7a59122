/*
 * Answers the game's backend requests over a local HTTP server and keeps what they change in
 * memory. Registered endpoints go through Receive to Answer, which tries a script, then the
 * account endpoints, then the signature check, and leaves the normal reply to AnswerValid and
 * AnswerUpload; other requests end in ReceiveUnknown. Both ways report to the observer. An upload
 * takes two requests: one to get a ticket, one to spend it. Handlers and setters share fields
 * under mutex_, which is not recursive, so the functions named Locked and the ticket and upload
 * helpers expect the caller to hold it.
 */
#include "apps/fakebackend/FakeBackendServer.h"

#include <array>

#include "apps/fakebackend/ProfileUploads.h"
#include "platform/core/app/LogExcerpt.h"
#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/backend/LevelUploadPayload.h"
#include "src/foundation/backend/ServerTimeReply.h"
#include "src/foundation/backend/SignInRequest.h"
#include "src/foundation/backend/SyncReply.h"
#include "src/foundation/save/crypto/Base64.h"
#include "src/foundation/save/crypto/MessageDigest.h"
#include "src/foundation/save/records/ProfileRecord.h"
#include "src/foundation/save/store/CheckTextRule.h"
#include "src/foundation/version/VersionRecord.h"

namespace brenloch::test {
namespace {

using B = BackendProtocol;
using brenloch::test::TestHttpRequest;
using brenloch::test::TestHttpResponse;

constexpr std::string_view kApiPrefix = "/api/";

// The constructor walks this array and kUploadPaths with one index, so both must keep the same
// length.
constexpr std::array<std::string_view, 6> kTicketPaths{B::kProgressTicketPath,   B::kLevelTicketPath,
                                                       B::kCheckpointTicketPath, B::kVariantTicketPath,
                                                       B::kTaskTicketPath,       B::kResourceTicketPath};
constexpr std::array<std::string_view, 6> kUploadPaths{B::kProgressPath, B::kLevelPath, B::kCheckpointPath,
                                                       B::kVariantPath,  B::kTaskPath,  B::kResourcePath};

// The path below the base address; a path outside it stays whole.
std::string PathBelowApi(const std::string& path) {
    return path.starts_with(kApiPrefix) ? path.substr(kApiPrefix.size()) : path;
}

// Also applied to scripted statuses: a script answering 500 makes Receive withhold the request
// body from the observer.
bool Refused(int status) {
    return status >= 400;
}

TestHttpResponse JsonReply(const Json& body) {
    return {200, body.dump(), std::string(B::kJsonMediaType)};
}

// The separator goes in once text is non-empty, so an empty part in the middle still leaves its
// place visible, but an empty first part would not.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) {
        if (!text.empty()) {
            text += B::kCanonicalSeparator;
        }
        text += part;
    }
    return text;
}

}  // namespace

FakeBackendServer::FakeBackendServer(CheckTemplates checkTemplates, int port)
    : checkTemplates_(std::move(checkTemplates)), server_(port) {
    Route("GET", B::kServerTimePath);
    Route("GET", B::kVersionPath);
    for (std::string_view path : {B::kSignInPath, B::kSessionPath, B::kProfilePath}) {
        Route("POST", path);
    }
    for (std::size_t i = 0; i < kTicketPaths.size(); ++i) {
        Route("POST", kTicketPaths[i]);
        Route("POST", kUploadPaths[i]);
    }
    for (std::string_view path : FakeAccountService::Paths()) {
        Route("POST", path);
    }
    // Takes whatever no route matches, including a known path asked for with another method.
    server_.HandleOthers([this](const TestHttpRequest& request) { return ReceiveUnknown(request); });
}

FakeBackendServer::~FakeBackendServer() {
    // Members are destroyed in reverse order, so mutex_ and the state the handlers use would go
    // before server_, which is declared ahead of them. Stopping here comes before any of that.
    server_.Stop();
}

void FakeBackendServer::Route(const std::string& method, std::string_view path) {
    server_.Handle(method, std::string(kApiPrefix) + std::string(path),
                   [this](const TestHttpRequest& request) { return Receive(request); });
}

std::string FakeBackendServer::baseUrl() const {
    return server_.Url(kApiPrefix);
}

void FakeBackendServer::SetObserver(Observer observer) {
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

void FakeBackendServer::SetScript(std::string_view path, Script script) {
    std::lock_guard lock(mutex_);
    // The key is the path below /api/, as Answer looks it up. A script replaces the earlier one
    // for its path and stays until ClearScript.
    scripts_.insert_or_assign(std::string(path), std::move(script));
}

void FakeBackendServer::ClearScript(std::string_view path) {
    std::lock_guard lock(mutex_);
    scripts_.erase(std::string(path));
}

void FakeBackendServer::Stop() {
    server_.Stop();
}

void FakeBackendServer::SetSessionToken(std::string token) {
    std::lock_guard lock(mutex_);
    // Account tokens are built from this one on demand, so changing it changes them too, and
    // tokens handed out earlier are no longer recognised.
    token_ = std::move(token);
}

std::string FakeBackendServer::sessionToken() const {
    std::lock_guard lock(mutex_);
    return token_;
}

void FakeBackendServer::SetServerTime(int time) {
    std::lock_guard lock(mutex_);
    time_ = time;
}

void FakeBackendServer::SetVersion(std::string version) {
    std::lock_guard lock(mutex_);
    version_ = std::move(version);
}

void FakeBackendServer::SetTicketNumber(int number) {
    std::lock_guard lock(mutex_);
    ticketNumber_ = number;
}

void FakeBackendServer::SetTicketChanges(std::string changes) {
    std::lock_guard lock(mutex_);
    ticketChanges_ = std::move(changes);
}

std::string FakeBackendServer::SessionTokenOf(const std::string& account) {
    std::lock_guard lock(mutex_);
    return SessionTokenLocked(account);
}

std::string FakeBackendServer::SessionTokenLocked(const std::string& account) {
    if (account.empty())
        return token_;
    // try_emplace leaves a known account's number alone, so its token stays the same. A new
    // account gets the next number: the first one has "fake-session-token.1" with the default
    // token, the second ".2". Entries are not removed, so numbers do not repeat.
    const auto session = sessions_.try_emplace(account, static_cast<int>(sessions_.size()) + 1).first;
    return token_ + "." + std::to_string(session->second);
}

std::optional<std::string> FakeBackendServer::AccountOfToken(const std::string& token) const {
    std::lock_guard lock(mutex_);
    return AccountOfTokenLocked(token);
}

// An empty string is a valid result, the session open without a sign-in; nullopt means no session
// has the token. Callers must test the optional, not the text.
std::optional<std::string> FakeBackendServer::AccountOfTokenLocked(const std::string& token) const {
    if (token == token_)
        return std::string();
    for (const auto& [account, number] : sessions_) {
        if (token == token_ + "." + std::to_string(number))
            return account;
    }
    return std::nullopt;
}

void FakeBackendServer::SetProfile(ServerProfile profile) {
    std::lock_guard lock(mutex_);
    profile_ = std::move(profile);
}

ServerProfile FakeBackendServer::ProfileOf(const std::string& account) const {
    std::lock_guard lock(mutex_);
    return ProfileLocked(account);
}

ServerProfile FakeBackendServer::ProfileLocked(const std::string& account) const {
    // Works on a copy and replays the uploads each time, so a later SetProfile changes the base
    // while the uploads stay on top of it.
    ServerProfile profile = profile_;
    if (const auto uploads = uploads_.find(account); uploads != uploads_.end()) {
        for (const auto& [path, item] : uploads->second)
            ApplyUpload(profile, path, item);
    }
    return profile;
}

void FakeBackendServer::SetSessionValid(bool valid) {
    std::lock_guard lock(mutex_);
    sessionValid_ = valid;
}

std::vector<TestHttpRequest> FakeBackendServer::Received(std::string_view path) const {
    std::vector<TestHttpRequest> matching;
    for (TestHttpRequest& request : server_.requests()) {
        // Compares the path alone, so requests of every method on it match.
        if (request.path == std::string(kApiPrefix) + std::string(path)) {
            matching.push_back(std::move(request));
        }
    }
    return matching;
}

std::vector<TestHttpRequest> FakeBackendServer::ReceivedAll() const {
    return server_.requests();
}

std::vector<Json> FakeBackendServer::AcceptedItems(std::string_view path) const {
    std::lock_guard lock(mutex_);
    const auto found = accepted_.find(path);
    return found == accepted_.end() ? std::vector<Json>{} : found->second;
}

std::vector<std::string> FakeBackendServer::Rejections() const {
    std::lock_guard lock(mutex_);
    return rejections_;
}

TestHttpResponse FakeBackendServer::Receive(const TestHttpRequest& request) {
    bool verified = false;
    // Answer sets verified through the reference, so it must run before Report reads it. Report in
    // turn runs before the response is returned, so a slow observer holds up the reply.
    TestHttpResponse response = Answer(request, verified);
    // A refused body is of no use to anyone, whatever it holds: only its size is told.
    Report(request, Refused(response.status) ? std::string() : request.body, response.status, verified);
    return response;
}

TestHttpResponse FakeBackendServer::ReceiveUnknown(const TestHttpRequest& request) {
    TestHttpResponse response{404, "no endpoint " + request.method + " " + request.path};
    // The body of a request to nowhere reaches the observer (and the log) as a short excerpt only.
    Report(request, engine::LogExcerpt::Of(request.body), response.status, false);
    return response;
}

void FakeBackendServer::Report(const TestHttpRequest& request, std::string body, int status, bool verified) {
    const Outcome outcome{request.method,
                          PathBelowApi(request.path),
                          request.Header(B::kSignatureHeader).has_value(),
                          verified,
                          status,
                          std::move(body),
                          request.body.size()};
    // Copied under the lock and called outside it: an observer that calls a locking method such as
    // sessionToken() would otherwise deadlock.
    Observer observer;
    {
        std::lock_guard lock(mutex_);
        observer = observer_;
    }
    if (observer) {
        observer(outcome);
    }
}

TestHttpResponse FakeBackendServer::Answer(const TestHttpRequest& request, bool& verified) {
    // Routes are registered with the prefix, so a request that gets here is long enough to cut.
    const std::string path = request.path.substr(kApiPrefix.size());
    {
        // Scripts come first, so a scripted request is not checked for a signature, uses up no
        // nonce and is reported as unverified. The block ends the lock before the steps below,
        // which take it again.
        std::lock_guard lock(mutex_);
        const auto script = scripts_.find(path);
        if (script != scripts_.end()) {
            TestHttpResponse response{script->second.status,
                                      script->second.body,
                                      std::string(B::kJsonMediaType),
                                      {},
                                      script->second.delay};
            response.pacing.cutAfter = script->second.cutAfter;
            return response;
        }
    }
    // Account endpoints are unsigned and must be handled before the signature check. The callback
    // takes the lock itself, so it must not be held around this call.
    if (FakeAccountService::Serves(path)) {
        return accounts_.Answer(path, request, [this](const std::string& account) {
            std::lock_guard lock(mutex_);
            return LoginProfileLocked(account);
        });
    }
    std::string account;
    // GET requests and the sign-in carry no session yet and skip the check; their account stays
    // empty and verified stays false.
    if (request.method == "POST" && path != B::kSignInPath) {
        if (const auto problem = SignatureProblem(request, account)) {
            std::lock_guard lock(mutex_);
            rejections_.push_back(*problem);
            return {401, "rejected: " + *problem};
        }
        // Set before the request's content is looked at, so a signed upload refused with 400, 409
        // or 422 still counts as verified.
        verified = true;
    }
    // Malformed JSON, a missing member or one of the wrong type throws on the way and becomes a
    // 400 here.
    try {
        return AnswerValid(path, request, account);
    } catch (const std::exception& error) {
        return {400, std::string("bad request: ") + error.what()};
    }
}

// Not const: asking for the token opens a session for an account that has none.
Json FakeBackendServer::LoginProfileLocked(const std::string& account) {
    return Json(
        ProfileRecord{SessionTokenLocked(account), "second", "third", "fourth", ProfileLocked(account)});
}

TestHttpResponse FakeBackendServer::AnswerValid(const std::string& path, const TestHttpRequest& request,
                                                const std::string& account) {
    // Held to the end, so spending a ticket and recording its item is one step to other threads.
    // The functions called below must not lock again.
    std::lock_guard lock(mutex_);
    if (path == B::kServerTimePath) {
        return JsonReply(ServerTimeReply{"utc", 0, time_, nullptr});
    }
    if (path == B::kVersionPath) {
        return JsonReply(VersionRecord{version_, nullptr, false});
    }
    // Stands after the two GET endpoints, whose requests need no body; from here on a body that
    // does not parse ends as a 400.
    const Json body = ParseJson<Json>(request.body);
    if (path == B::kSignInPath) {
        const auto signIn = body.get<SignInRequest>();
        // A missing member counts as an empty one. The first member then serves as the account
        // name, which must not be empty, as that name belongs to the session without a sign-in.
        if (signIn.first.value_or("").empty() || signIn.deviceId.value_or("").empty()) {
            return {403, R"({"error":"unknown account"})", std::string(B::kJsonMediaType)};
        }
        return JsonReply(LoginProfileLocked(*signIn.first));
    }
    if (path == B::kSessionPath) {
        return JsonReply(Json{{B::kSessionValidMember, sessionValid_}});
    }
    if (path == B::kProfilePath) {
        return JsonReply(ProfileLocked(account));
    }
    for (std::string_view ticketPath : kTicketPaths) {
        if (path == ticketPath) {
            return JsonReply(SyncReply{IssueTicket(), 1, ticketNumber_, ticketChanges_});
        }
    }
    // Other registered paths have been dealt with above, so what is left is an upload path.
    return AnswerUpload(path, body, account);
}

TestHttpResponse FakeBackendServer::AnswerUpload(const std::string& path, const Json& body,
                                                 const std::string& account) {
    const auto ticket = body.at("ticket").get<std::string>();
    // erase returns 0 for a ticket not issued or already spent. The ticket is gone before the item
    // is checked, so an upload refused further down needs a new one.
    if (tickets_.erase(ticket) == 0) {
        return {409, "unknown or used ticket"};
    }
    const Json& item = body.at("item");
    if (path == B::kLevelPath) {
        if (const auto problem = CheckTextProblem(item)) {
            rejections_.push_back(*problem);
            return {422, *problem};
        }
    }
    // Applied once here so that an item the profile cannot keep is refused rather than kept.
    ServerProfile kept;
    // An exception here leaves for Answer before either list below has changed; the trial profile
    // is thrown away.
    ApplyUpload(kept, path, item);
    // Kept twice for two readers: accepted_ by path over all accounts for AcceptedItems, uploads_
    // by account for ProfileLocked, which replays it in this order.
    accepted_[path].push_back(item);
    uploads_[account].emplace_back(path, item);
    return JsonReply(Json::object());
}

std::string FakeBackendServer::IssueTicket() {
    std::string ticket = "ticket-" + std::to_string(nextTicket_++);
    tickets_.insert(ticket);
    return ticket;
}

std::optional<std::string> FakeBackendServer::CheckTextProblem(const Json& item) const {
    // Outside the try on purpose of status: an item that does not convert throws through to Answer
    // and gives 400, while a failing template or rule counts as a mismatch and gives 422. Level 9,
    // for which the templates throw, is such a mismatch.
    const auto payload = item.get<LevelUploadPayload>();
    try {
        // Uses the ticket number set at this moment, so calling SetTicketNumber between the two
        // steps of an upload changes the text expected.
        const std::string expected = CheckTextRule::Apply(checkTemplates_(payload.level), payload.level,
                                                          std::to_string(ticketNumber_));
        if (payload.checkText == expected) {
            return std::nullopt;
        }
    } catch (const std::exception&) {
    }
    return "check text does not match level " + std::to_string(payload.level);
}

// Checks in a fixed order and returns the first problem found; account is written on success
// alone.
std::optional<std::string> FakeBackendServer::SignatureProblem(const TestHttpRequest& request,
                                                               std::string& account) {
    std::lock_guard lock(mutex_);
    const std::string authorization = request.Header(B::kAuthorizationHeader).value_or("");
    if (!authorization.starts_with(B::kAuthorizationPrefix)) {
        return "authorization";
    }
    const std::string token = authorization.substr(B::kAuthorizationPrefix.size());
    const std::optional<std::string> session = AccountOfTokenLocked(token);
    if (!session) {
        return "authorization";
    }
    const auto time = request.Header(B::kTimestampHeader);
    const auto nonce = request.Header(B::kNonceHeader);
    const auto signature = request.Header(B::kSignatureHeader);
    if (!time || !nonce || !signature || !request.Header(B::kVersionHeader)) {
        return "missing signing header";
    }
    // insert reports false for a nonce seen before. It is recorded before the signature is
    // compared, so a request with a wrong signature uses up its nonce too.
    if (!nonces_.insert(*nonce).second) {
        return "nonce reused";
    }
    // The client signs the full address, not just the path, so it must build its requests on the
    // address baseUrl() gives.
    const std::string url = server_.Url(request.path);
    const std::string canonical =
        Join({B::kMethod, url, *time, *nonce, MessageDigest::Sha256Hex(request.body)});
    // The session token is the HMAC key, so a signature made with one account's token does not fit
    // another's. The body enters the text as its SHA-256 hash, which makes a changed body fail
    // here as well.
    if (*signature != Base64::Encode(MessageDigest::HmacSha256(token, canonical))) {
        return "signature";
    }
    account = *session;
    return std::nullopt;
}

}  // namespace brenloch::test
