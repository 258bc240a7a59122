/*
 * Answers the account requests of a fake backend from maps held in memory. Answer takes the lock,
 * parses and checks the request, and passes it by path to one private handler. Sign-in by code
 * runs through three maps: a code request files a verification id and a pending code, the right
 * code trades the pending entry for a flow token, and that token leads the list, select, create
 * and register requests back to the identifier. Password sign-in reads only the stored accounts.
 * Private methods do not lock, so they must run with the lock held.
 */
#include "apps/fakebackend/FakeAccountService.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "apps/fakebackend/RequestJson.h"
#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/save/crypto/MessageDigest.h"
#include "src/ui/account/api/AccountProtocol.h"

namespace brenloch::test {
namespace {

using P = AccountProtocol;
using B = BackendProtocol;

// A path handled in AnswerChecked has to be listed here as well, since Serves and Paths know only
// this array.
constexpr std::array<std::string_view, 7> kPaths{P::kRequestCodePath, P::kVerifyCodePath, P::kRegisterPath,
                                                 P::kListUsersPath,   P::kSelectUserPath, P::kCreateUserPath,
                                                 P::kLoginPath};
constexpr std::array<std::string_view, 3> kOptions{"option-a", "option-b", "option-c"};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUserListTitle = "Choose a player";

TestHttpResponse JsonAnswer(int status, const Json& body) {
    return {status, body.dump(), std::string(B::kJsonMediaType)};
}

// The code and message are written after the extra members, so they win over members of the same
// name. The default extra is a null value, which is replaced by an empty object.
TestHttpResponse ErrorAnswer(int status, std::string_view code, std::string_view message, Json extra = {}) {
    Json body = extra.is_object() ? std::move(extra) : Json::object();
    body[P::kErrorCodeMember] = code;
    body[P::kErrorMessageMember] = message;
    return JsonAnswer(status, body);
}

// A missing member and one that is not a string both read as empty, so callers need only one test
// for either.
std::string Text(const Json& body, const char* member) {
    const auto found = body.find(member);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Only a JSON integer counts: the string "2", the value true or 1.0 gives the fallback.
int Number(const Json& body, const char* member, int fallback) {
    const auto found = body.find(member);
    return found != body.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

std::string Digest(std::string_view text) {
    return MessageDigest::Sha256Hex(text);
}

// The sign-in answer of a user of an identifier, whose account is the identifier and the user id.
Json UserLoginAnswer(const FakeAccountService::LoginProfiles& loginProfiles, const std::string& identifier,
                     const UserRecord& user) {
    // The callback supplies the base record and the user's names are set afterwards, replacing any
    // user member it already held.
    Json reply = loginProfiles(identifier + "/" + user.userId);
    reply[P::kUserMember] = {{P::kFirstTextMember, user.firstName}, {P::kSecondTextMember, user.lastName}};
    return reply;
}

}  // namespace

std::span<const std::string_view> FakeAccountService::Paths() {
    return kPaths;
}

bool FakeAccountService::Serves(std::string_view path) {
    return std::ranges::find(kPaths, path) != kPaths.end();
}

// Adding a known identifier again replaces the whole identity, including users created since. The
// code is hashed in a copy, because RequestCode later passes the stored value on as a digest
// without hashing it.
void FakeAccountService::AddIdentity(const Identity& identity) {
    std::lock_guard lock(mutex_);
    Identity stored = identity;
    stored.code = Digest(identity.code);
    identities_.insert_or_assign(identity.identifier, std::move(stored));
}

void FakeAccountService::AddPasswordAccount(const PasswordAccount& account) {
    std::lock_guard lock(mutex_);
    accounts_.insert_or_assign(account.userName, StoredAccount{Digest(account.password), account.withUser,
                                                               account.needsConfirmation});
}

// The delay is read at each code request, so a change also applies to codes already issued.
void FakeAccountService::SetResendDelay(int seconds) {
    std::lock_guard lock(mutex_);
    resendDelay_ = seconds;
}

// Only codes issued from now on get this count; a pending code keeps the attempts it was issued
// with.
void FakeAccountService::SetCodeAttempts(int attempts) {
    std::lock_guard lock(mutex_);
    attempts_ = attempts;
}

// At least 1, because UserPageOf divides by the page size.
void FakeAccountService::SetPageSize(int size) {
    std::lock_guard lock(mutex_);
    pageSize_ = std::max(1, size);
}

// The entries are marked and not erased, so VerifyCode can answer that the code has expired
// instead of asking for a restart. A new code request replaces the entry with one that is not
// expired.
void FakeAccountService::ExpireCodes() {
    std::lock_guard lock(mutex_);
    for (auto& [identifier, pending] : pending_)
        pending.expired = true;
}

void FakeAccountService::ForgetFlows() {
    std::lock_guard lock(mutex_);
    flows_.clear();
}

std::vector<std::string> FakeAccountService::registrationOptions() const {
    return {kOptions.begin(), kOptions.end()};
}

// Returns a copy, which stays valid after the lock is released. An unknown identifier gives an
// empty list and, unlike in IdentityFor, is not added.
std::vector<UserRecord> FakeAccountService::UsersOf(std::string_view identifier) const {
    std::lock_guard lock(mutex_);
    const auto found = identities_.find(identifier);
    return found == identities_.end() ? std::vector<UserRecord>{} : found->second.users;
}

std::vector<std::string> FakeAccountService::problems() const {
    std::lock_guard lock(mutex_);
    return problems_;
}

// One lock covers the whole request, so a handler's lookups and changes are seen by other threads
// as one step. The mutex is not recursive: loginProfiles runs while it is held and must not call a
// locking method of this object.
TestHttpResponse FakeAccountService::Answer(std::string_view path, const TestHttpRequest& request,
                                            const LoginProfiles& loginProfiles) {
    std::lock_guard lock(mutex_);
    Json body;
    // A body that starts with the byte-order mark is left unparsed, so it stays null and
    // ProblemWith reports it as no JSON object.
    if (!request.body.starts_with(kByteOrderMark))
        body = ParseRequestJson(request.body);
    if (const std::string problem = ProblemWith(request, body); !problem.empty()) {
        problems_.push_back(std::string(path) + ": " + problem);
        return ErrorAnswer(400, "bad_request", problem);
    }
    return AnswerChecked(path, body, loginProfiles);
}

// Returns the first problem found, or an empty string when the request may go on. Headers come
// before the body, so a request wrong in both is reported for its header.
std::string FakeAccountService::ProblemWith(const TestHttpRequest& request, const Json& body) const {
    if (request.Header(B::kContentTypeHeader) != B::kJsonMediaType)
        return "content type";
    if (request.Header(B::kAcceptHeader) != B::kJsonMediaType)
        return "accept";
    if (!request.Header(B::kVersionHeader))
        return "version header";
    // Account requests must come without credentials; either one of these headers is enough to
    // refuse them.
    if (request.Header(B::kAuthorizationHeader) || request.Header(B::kSignatureHeader))
        return "signed";
    if (!body.is_object())
        return "body is not a JSON object without a byte-order mark";
    for (const char* member : {P::kDeviceIdMember, P::kDeviceNameMember, P::kPlatformMember}) {
        if (Text(body, member).empty())
            return std::string("device member ") + member;
    }
    return {};
}

// A path that matches none of the tests ends up in Login, so callers should ask Serves first.
TestHttpResponse FakeAccountService::AnswerChecked(std::string_view path, const Json& body,
                                                   const LoginProfiles& loginProfiles) {
    if (path == P::kRequestCodePath)
        return RequestCode(body);
    if (path == P::kVerifyCodePath)
        return VerifyCode(body);
    if (path == P::kListUsersPath)
        return ListUsers(body);
    if (path == P::kSelectUserPath)
        return SelectUser(body, loginProfiles);
    if (path == P::kCreateUserPath)
        return CreateUser(body, loginProfiles);
    if (path == P::kRegisterPath)
        return Register(body, loginProfiles);
    return Login(body, loginProfiles);
}

// An unknown identifier is added on first use with the default code and no users, which makes its
// code check lead to registration. The reference stays valid when other identities are added, as
// map entries do not move.
FakeAccountService::Identity& FakeAccountService::IdentityFor(const std::string& identifier) {
    auto found = identities_.find(identifier);
    if (found == identities_.end())
        found = identities_.emplace(identifier, Identity{identifier, Digest(kDefaultCode)}).first;
    return found->second;
}

TestHttpResponse FakeAccountService::RequestCode(const Json& body) {
    std::string identifier = Text(body, P::kIdentifierMember);
    // A resend names the verification it repeats.
    if (const auto issued = verifications_.find(identifier); issued != verifications_.end())
        identifier = issued->second;
    const auto now = Clock::now();
    if (const auto pending = pending_.find(identifier); pending != pending_.end()) {
        // The wait left is rounded up, so a client that waits the given seconds is not turned away
        // again. With a delay of 30 s and a code issued 12.4 s ago, 17.6 s remain and the answer
        // says 18.
        const auto wait = pending->second.issuedAt + std::chrono::seconds(resendDelay_) - now;
        if (wait > Clock::duration::zero()) {
            const auto seconds = std::chrono::ceil<std::chrono::seconds>(wait).count();
            return ErrorAnswer(429, P::kRateLimitCode, "Please wait before asking again.",
                               Json{{P::kRetryAfterMember, seconds}});
        }
    }
    const Identity& identity = IdentityFor(identifier);
    const std::string verificationId = "verification-" + std::to_string(nextId_++);
    verifications_[verificationId] = identifier;
    // There is one pending code per identifier, so a resend replaces the old one and restores the
    // full attempts. The digest is copied, so a later AddIdentity does not change a code already
    // issued.
    pending_[identifier] = Pending{identity.code, attempts_, false, now};
    return JsonAnswer(
        200, Json{{P::kVerificationIdMember, verificationId}, {P::kResendDelayMember, resendDelay_}});
}

// The order of the checks decides the answer: no pending code comes first, then a blocked
// identifier, then an expired code, and only then is the code compared. Blocked and expired
// requests therefore use up no attempt.
TestHttpResponse FakeAccountService::VerifyCode(const Json& body) {
    std::string identifier = Text(body, P::kVerificationIdMember);
    // A value that is no issued verification id is taken as the identifier itself.
    if (const auto issued = verifications_.find(identifier); issued != verifications_.end())
        identifier = issued->second;
    const auto pending = pending_.find(identifier);
    if (pending == pending_.end())
        return ErrorAnswer(400, P::kRestartCode, kRestartMessage);
    const Identity& identity = IdentityFor(identifier);
    if (identity.blocked)
        return ErrorAnswer(403, P::kBackToMenuCode, kBlockedMessage);
    if (pending->second.expired)
        return ErrorAnswer(410, P::kExpiredCodeCode, kExpiredMessage);
    if (Digest(Text(body, P::kCodeMember)) != pending->second.codeDigest) {
        // With 3 attempts, the first wrong code answers 2 left and the second 1. The third brings
        // the count to 0, drops the pending code and demands a restart.
        if (--pending->second.attemptsLeft > 0) {
            return ErrorAnswer(400, P::kWrongCodeCode, kWrongCodeMessage,
                               Json{{P::kErrorValueMember, pending->second.attemptsLeft}});
        }
        pending_.erase(pending);
        return ErrorAnswer(400, P::kRestartCode, kRestartMessage);
    }
    // A right code works once. Erasing its entry also ends the resend delay, so a new code can be
    // requested at once.
    pending_.erase(pending);
    const std::string flowToken = "flow-" + std::to_string(nextId_++);
    flows_[flowToken] = identifier;
    // Without users there is nobody to choose, so the client gets the registration options;
    // otherwise it gets the first page of users. Both answers carry the flow token that the next
    // request must send.
    if (identity.users.empty()) {
        Json options = Json::array();
        for (std::string_view option : kOptions)
            options.push_back({{P::kOptionIdMember, option}, {P::kOptionLabelMember, option}});
        return JsonAnswer(200, Json{{P::kKindMember, P::kRegistrationKind},
                                    {P::kFlowTokenMember, flowToken},
                                    {P::kOptionsMember, options}});
    }
    Json reply = UserPageOf(identity, 1);
    reply[P::kKindMember] = P::kUserListKind;
    reply[P::kFlowTokenMember] = flowToken;
    return JsonAnswer(200, reply);
}

// The pointer leads into flows_ and is good only while the lock is held and the flow exists. No
// handler removes a flow, so one token serves several requests until ForgetFlows.
const std::string* FakeAccountService::FlowIdentifier(const Json& body) const {
    const auto flow = flows_.find(Text(body, P::kFlowTokenMember));
    return flow == flows_.end() ? nullptr : &flow->second;
}

Json FakeAccountService::UserPageOf(const Identity& identity, int page) const {
    const int total = static_cast<int>(identity.users.size());
    // Rounds up: 23 users at 10 a page give (23 + 9) / 10 = 3 pages. An empty list still counts as
    // one page, which keeps the clamp's bounds in order.
    const int totalPages = std::max(1, (total + pageSize_ - 1) / pageSize_);
    // A page out of range becomes the nearest one that exists, so page 9 of 3 shows page 3, with
    // the users at index 20 to 22.
    const int current = std::clamp(page, 1, totalPages);
    Json users = Json::array();
    for (int i = (current - 1) * pageSize_; i < std::min(total, current * pageSize_); ++i)
        users.push_back(identity.users[static_cast<std::size_t>(i)]);
    return Json{{P::kUsersMember, users},
                {P::kPaginationMember,
                 {{P::kCurrentPageMember, current},
                  {P::kPageSizeMember, pageSize_},
                  {P::kTotalItemsMember, total},
                  {P::kTotalPagesMember, totalPages}}},
                {P::kAddAllowedMember, true},
                {P::kTitleMember, kUserListTitle}};
}

TestHttpResponse FakeAccountService::ListUsers(const Json& body) {
    const std::string* identifier = FlowIdentifier(body);
    if (identifier == nullptr)
        return ErrorAnswer(401, P::kSecondRestartCode, kUnknownFlowMessage);
    // A request without a page number gets page 1.
    return JsonAnswer(200, UserPageOf(IdentityFor(*identifier), Number(body, P::kPageMember, 1)));
}

TestHttpResponse FakeAccountService::SelectUser(const Json& body, const LoginProfiles& loginProfiles) {
    const std::string* identifier = FlowIdentifier(body);
    if (identifier == nullptr)
        return ErrorAnswer(401, P::kSecondRestartCode, kUnknownFlowMessage);
    const Identity& identity = IdentityFor(*identifier);
    const std::string userId = Text(body, P::kUserIdMember);
    const auto user = std::ranges::find(identity.users, userId, &UserRecord::userId);
    if (user == identity.users.end())
        return ErrorAnswer(404, "user_unknown", "No such player.");
    // The confirmation is not remembered: each selection of such a user has to carry it, or it is
    // answered with 409 again.
    if (identity.confirmUsers.contains(userId) && Number(body, P::kConfirmedMember, 0) != 1) {
        return ErrorAnswer(409, P::kConfirmationCode, kConfirmationMessage, Json{{P::kFlagMember, true}});
    }
    return JsonAnswer(200, UserLoginAnswer(loginProfiles, *identifier, *user));
}

// Ids come from the counter shared with verifications and flows, so a fresh service may issue
// verification-1, flow-2 and then user-3. The returned reference is valid only until another user
// is added to this identity, as the vector may then move its elements.
UserRecord& FakeAccountService::AddUser(Identity& identity, const Json& body) {
    UserRecord user{"user-" + std::to_string(nextId_++), Text(body, P::kFirstTextMember),
                    Text(body, P::kSecondTextMember), true, ""};
    identity.users.push_back(std::move(user));
    return identity.users.back();
}

TestHttpResponse FakeAccountService::CreateUser(const Json& body, const LoginProfiles& loginProfiles) {
    const std::string* identifier = FlowIdentifier(body);
    if (identifier == nullptr)
        return ErrorAnswer(401, P::kSecondRestartCode, kUnknownFlowMessage);
    const UserRecord& user = AddUser(IdentityFor(*identifier), body);
    return JsonAnswer(200, UserLoginAnswer(loginProfiles, *identifier, user));
}

TestHttpResponse FakeAccountService::Register(const Json& body, const LoginProfiles& loginProfiles) {
    const std::string* identifier = FlowIdentifier(body);
    if (identifier == nullptr)
        return ErrorAnswer(401, P::kSecondRestartCode, kUnknownFlowMessage);
    // The option is checked before the user is added, so a refused registration leaves the
    // identity unchanged. The chosen option is not stored.
    if (std::ranges::find(kOptions, Text(body, P::kOptionMember)) == kOptions.end())
        return ErrorAnswer(400, "option_unknown", "Please choose one of the options.");
    const UserRecord& user = AddUser(IdentityFor(*identifier), body);
    return JsonAnswer(200, UserLoginAnswer(loginProfiles, *identifier, user));
}

TestHttpResponse FakeAccountService::Login(const Json& body, const LoginProfiles& loginProfiles) {
    const std::string userName = Text(body, P::kUserNameMember);
    const auto account = accounts_.find(userName);
    // An unknown name and a wrong password get the same answer, so it does not reveal which names
    // exist.
    if (account == accounts_.end() ||
        account->second.passwordDigest != Digest(Text(body, P::kPasswordMember)))
        return ErrorAnswer(401, "login_failed", "Wrong user name or password.");
    // Tested only after the password matched, so a wrong password on an unconfirmed account still
    // answers login_failed.
    if (account->second.needsConfirmation)
        return ErrorAnswer(403, P::kConfirmationCode, "Please confirm your account first.");
    Json reply = loginProfiles(userName);
    // Accounts have no separate player names, so the user name stands in as the first text and the
    // second stays empty.
    if (account->second.withUser)
        reply[P::kUserMember] = {{P::kFirstTextMember, userName}, {P::kSecondTextMember, ""}};
    return JsonAnswer(200, reply);
}

}  // namespace brenloch::test
