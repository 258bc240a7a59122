#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "apps/fakebackend/TestHttpServer.h"
#include "src/foundation/save/records/JsonRecord.h"
#include "src/ui/account/api/UserRecord.h"

namespace brenloch::test {

// The account endpoints of the fake backend, stateful like the real ones: code requests issue
// verifications with a resend delay, code checks open flows, flows list, select and create users or
// register, and password sign-in checks stored accounts. Codes and passwords are kept only as SHA-256
// digests. Every request's headers and device members are checked; what was wrong is in problems().
// Thread-safe.
class FakeAccountService {
public:
    // An identifier the backend knows. Without users it is new: its code check leads to registration.
    struct Identity {
        std::string identifier;
        std::string code;
        std::vector<UserRecord> users;
        // Users whose selection asks for confirmation until it is sent with confirmed 1.
        std::set<std::string> confirmUsers;
        bool blocked = false;
    };
    struct PasswordAccount {
        std::string userName;
        std::string password;
        bool withUser = true;
        // Sign-in answers the confirmation code.
        bool needsConfirmation = false;
    };

    // The code of identifiers nobody added.
    static constexpr std::string_view kDefaultCode = "123456";
    static constexpr int kDefaultAttempts = 3;
    static constexpr int kDefaultResendDelay = 30;
    static constexpr int kDefaultPageSize = 10;
    static constexpr std::string_view kConfirmationMessage = "This player is signed in elsewhere. Continue?";
    static constexpr std::string_view kWrongCodeMessage = "Wrong code.";
    static constexpr std::string_view kExpiredMessage = "The code has expired.";
    static constexpr std::string_view kRestartMessage = "Please ask for a new code.";
    static constexpr std::string_view kUnknownFlowMessage = "Please sign in again.";
    static constexpr std::string_view kBlockedMessage = "This identifier cannot sign in.";

    void AddIdentity(const Identity& identity);
    void AddPasswordAccount(const PasswordAccount& account);
    void SetResendDelay(int seconds);
    void SetCodeAttempts(int attempts);
    void SetPageSize(int size);
    // Every pending code expires.
    void ExpireCodes();
    // Every open flow token becomes unknown.
    void ForgetFlows();
    // The registration options a code check offers, by id.
    std::vector<std::string> registrationOptions() const;
    // Users of an identifier as the backend now has them.
    std::vector<UserRecord> UsersOf(std::string_view identifier) const;
    std::vector<std::string> problems() const;

    // The profile record a sign-in of an account answers, with the token of the account's session.
    using LoginProfiles = std::function<Json(const std::string& account)>;

    // The seven endpoint paths.
    static std::span<const std::string_view> Paths();
    static bool Serves(std::string_view path);
    // The answer to a request on an account path. A sign-in answers the profile record of its account:
    // the user name of a password sign-in, or the identifier and the user id, joined by '/', of a user
    // chosen, created or registered.
    TestHttpResponse Answer(std::string_view path, const TestHttpRequest& request,
                            const LoginProfiles& loginProfiles);

private:
    using Clock = std::chrono::steady_clock;
    struct Pending {
        std::string codeDigest;
        int attemptsLeft = 0;
        bool expired = false;
        Clock::time_point issuedAt;
    };
    struct StoredAccount {
        std::string passwordDigest;
        bool withUser = true;
        bool needsConfirmation = false;
    };

    TestHttpResponse AnswerChecked(std::string_view path, const Json& body,
                                   const LoginProfiles& loginProfiles);
    TestHttpResponse RequestCode(const Json& body);
    TestHttpResponse VerifyCode(const Json& body);
    TestHttpResponse ListUsers(const Json& body);
    TestHttpResponse SelectUser(const Json& body, const LoginProfiles& loginProfiles);
    TestHttpResponse CreateUser(const Json& body, const LoginProfiles& loginProfiles);
    TestHttpResponse Register(const Json& body, const LoginProfiles& loginProfiles);
    TestHttpResponse Login(const Json& body, const LoginProfiles& loginProfiles);
    std::string ProblemWith(const TestHttpRequest& request, const Json& body) const;
    Identity& IdentityFor(const std::string& identifier);
    // The identifier of an open flow, or none.
    const std::string* FlowIdentifier(const Json& body) const;
    Json UserPageOf(const Identity& identity, int page) const;
    UserRecord& AddUser(Identity& identity, const Json& body);

    mutable std::mutex mutex_;
    std::map<std::string, Identity, std::less<>> identities_;
    std::map<std::string, Pending, std::less<>> pending_;
    std::map<std::string, std::string, std::less<>> verifications_;
    std::map<std::string, std::string, std::less<>> flows_;
    std::map<std::string, StoredAccount, std::less<>> accounts_;
    std::vector<std::string> problems_;
    int resendDelay_ = kDefaultResendDelay;
    int attempts_ = kDefaultAttempts;
    int pageSize_ = kDefaultPageSize;
    int nextId_ = 1;
};

}  // namespace brenloch::test
