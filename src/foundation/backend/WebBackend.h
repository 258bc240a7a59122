#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/app/Debug.h"
#include "platform/core/async/Task.h"
#include "src/foundation/backend/RequestResult.h"
#include "src/foundation/backend/SyncReply.h"
#include "src/foundation/save/records/JsonRecord.h"
#include "src/foundation/version/VersionRecord.h"

namespace engine {
class WebRequest;
}

namespace brenloch {

struct ProfileRecord;
struct ServerProfile;

// The game's client of its web backend. Writes are POSTs with a JSON body, signed with the session token
// unless marked unsigned; reads are GETs. Every request has a time-out. Guests send nothing signed.
class WebBackend {
public:
    // POSTs the payload as indented JSON to the base address + path, signed unless unsignedRequest.
    template <class Payload>
    static engine::Task<RequestResult> SendSigned(Payload payload, std::string path, bool unsignedRequest) {
        if (!unsignedRequest && IsGuest()) {
            co_return GuestResult();
        }
        co_return co_await SendBody(ToIndentedJsonText(payload), std::move(path), unsignedRequest,
                                    std::nullopt);
    }

    // A signed POST of a change made under `session`: it goes out only while that session is the stored
    // one when the request is signed, so one account's change is never sent under another's session.
    // Otherwise nothing is sent and the status is the other-session status text.
    template <class Payload>
    static engine::Task<RequestResult> SendSignedFor(std::string session, Payload payload, std::string path) {
        if (IsGuest()) {
            co_return GuestResult();
        }
        co_return co_await SendBody(ToIndentedJsonText(payload), std::move(path), false, std::move(session));
    }

    // A signed POST whose reply is a SyncReply; none when the request failed. Throws on a reply that is not
    // a SyncReply.
    template <class Payload>
    static engine::Task<std::optional<SyncReply>> PostAndParse(std::string path, Payload payload) {
        const RequestResult result = co_await SendSigned(std::move(payload), path, false);
        co_return ReadSyncReply(result, path);
    }
    // The same for a change made under `session` (see SendSignedFor).
    template <class Payload>
    static engine::Task<std::optional<SyncReply>> PostAndParseFor(std::string session, std::string path,
                                                                  Payload payload) {
        const RequestResult result = co_await SendSignedFor(std::move(session), std::move(payload), path);
        co_return ReadSyncReply(result, path);
    }

    // GETs base address + path and parses the reply; none, with an error logged, on any failure. A time-out
    // of 0 uses the configured request time-out.
    template <class Reply>
    static engine::Task<std::optional<Reply>> Get(std::string path, int timeoutSeconds) {
        const std::optional<std::string> text = co_await GetText(path, timeoutSeconds);
        if (!text) {
            co_return std::nullopt;
        }
        try {
            co_return ParseReply<std::optional<Reply>>(*text, path);
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string(kGetParseFailureText) + error.what());
            co_return std::nullopt;
        }
    }

    // A reply of the backend read as T; throws naming the address of `path` when it is not JSON (nested
    // deeper than the limit included) or does not fit T.
    template <class T>
    static T ParseReply(std::string_view text, std::string_view path) {
        try {
            return ParseJson<T>(text);
        } catch (const std::exception& error) {
            ThrowUnreadableReply(path, error);
        }
    }

    // The backend's clock; 0 when it cannot be read.
    static engine::Task<int> GetServerTime();
    static engine::Task<std::optional<VersionRecord>> FetchVersionRecord();

    static std::string MakeNonce();
    static std::string GetBaseUrl();
    static std::string GetSessionToken();
    // Throws when no profile is stored.
    static Json GetProfileSecondValue();
    static const std::string& GetDeviceId();
    static std::optional<std::string> GetMacAddress();

    // Account operations.
    // (status code text, reply text); stores the profile and ends guest play on success. Throws, storing
    // nothing, on a reply that is not a profile or is beyond the reply's field limits.
    static engine::Task<std::pair<std::string, std::string>> SignIn(std::string first, std::string second);
    // False when the backend says the session is not valid or the request failed.
    static engine::Task<bool> CheckDeviceSession();
    static engine::Task<bool> RefreshProfile();
    // Replaces the local save by a profile text the account screens received; throws, storing nothing, on
    // a bad text or one whose token or name is beyond the reply's field limits.
    static void ImportSave(std::string_view text);

    static constexpr int kVersionTimeoutSeconds = 10;
    static constexpr std::string_view kAuthorizationFailureText = "Backend refused the authorization: ";
    static constexpr std::string_view kRequestFailureText = "Backend request to {} failed with status {}: {}";
    static constexpr std::string_view kReplyPrefix = "Backend reply: ";
    static constexpr std::string_view kGetFailureText = "Backend GET of {} failed with status {}: {}";
    static constexpr std::string_view kGetParseFailureText = "Backend GET reply could not be read: ";
    static constexpr std::string_view kRefreshFailureText = "Profile refresh reply could not be read: ";
    static constexpr std::string_view kRefreshStoreFailureText = "Refreshed profile could not be stored: ";
    static constexpr std::string_view kUnreadableReplyText = "The reply from {} cannot be read: {}";
    static constexpr std::string_view kOtherSessionText =
        "A change to {} was made by an account that is not signed in now; it waits for that account's "
        "session.";

private:
    static bool IsGuest();
    static RequestResult GuestResult();
    // With a session, nothing is sent unless it is the stored one once the server time has arrived.
    static engine::Task<RequestResult> SendBody(std::string body, std::string path, bool unsignedRequest,
                                                std::optional<std::string> session);
    // None for a failed request; throws on a reply that is not a SyncReply.
    static std::optional<SyncReply> ReadSyncReply(const RequestResult& result, std::string_view path);
    static engine::Task<std::optional<std::string>> GetText(std::string path, int timeoutSeconds);
    static RequestResult ResultOf(const engine::WebRequest& request, std::string_view path);
    // A sign-in reply read as the profile to store; throws on a bad text or one beyond the field limits.
    static std::optional<ProfileRecord> ReadProfile(std::string_view text);
    [[noreturn]] static void ThrowUnreadableReply(std::string_view path, const std::exception& error);
    // Stores the stored profile with the server part replaced; false, with the error logged and nothing
    // stored, when the store refuses it.
    static bool StoreRefreshedProfile(const ProfileRecord& stored, ServerProfile server);
};

}  // namespace brenloch
