/*
 * Carries requests to the backend over WebRequest and turns replies into results, parsed records
 * or a stored profile. A POST first asks for the server time, then is signed with the session
 * token unless marked unsigned, sent, and polled until done; a GET carries the token but no
 * signature. Session state is not held here: it is read from SaveStore whenever it is needed, so a
 * sign-in during a wait is seen by the next read. The account operations at the end read and check
 * a reply in full before they hand it to SaveStore.
 */
#include "src/foundation/backend/WebBackend.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/core/app/Application.h"
#include "platform/core/app/LogExcerpt.h"
#include "platform/core/async/NextFrame.h"
#include "platform/net/WebRequest.h"
#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/backend/DeviceIdentity.h"
#include "src/foundation/backend/EmptyPayload.h"
#include "src/foundation/backend/GuidText.h"
#include "src/foundation/backend/ReplyFieldLimits.h"
#include "src/foundation/backend/ServerTimeReply.h"
#include "src/foundation/backend/SignInRequest.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/save/crypto/Base64.h"
#include "src/foundation/save/crypto/MessageDigest.h"
#include "src/foundation/save/records/LooseBoolConverter.h"
#include "src/foundation/save/records/ProfileRecord.h"
#include "src/foundation/settings/GameSettings.h"

namespace brenloch {
namespace {

using B = BackendProtocol;
using engine::WebRequest;

// GetText waits this long between looks at its request, while SendBody looks once a frame.
constexpr int kGetPollMilliseconds = 1;

// Argument {0} is the separator, reused between the five parts. With "|" as separator the text
// would read method|url|time|nonce|hash. The signature is computed over exactly this text, so a
// change of order or separator changes every signature.
std::string CanonicalText(const std::string& url, int time, const std::string& nonce,
                          const std::string& bodyHash) {
    return fmt::format("{1}{0}{2}{0}{3}{0}{4}{0}{5}", B::kCanonicalSeparator, B::kMethod, url, time, nonce,
                       bodyHash);
}

// The token serves twice, as the authorization value and as the HMAC key. The time and nonce must
// be the ones already built into the canonical text, because the receiver can rebuild that text
// only from what the headers carry.
void SetSigningHeaders(WebRequest& request, const std::string& canonical, int time,
                       const std::string& nonce) {
    const std::string token = WebBackend::GetSessionToken();
    request.SetRequestHeader(B::kAuthorizationHeader, std::string(B::kAuthorizationPrefix) + token);
    request.SetRequestHeader(B::kTimestampHeader, std::to_string(time));
    request.SetRequestHeader(B::kNonceHeader, nonce);
    request.SetRequestHeader(B::kSignatureHeader,
                             Base64::Encode(MessageDigest::HmacSha256(token, canonical)));
    request.SetRequestHeader(B::kVersionHeader, engine::Application::version());
}

// What the server answered with an error status, or else the transport's reason (refused, timed out,
// name not resolved, reply too large).
std::string FailureDetail(const WebRequest& request) {
    return engine::LogExcerpt::Of(request.result() == WebRequest::Result::ProtocolError
                                      ? request.downloadHandler().text()
                                      : request.error());
}

// The status code as decimal text, unless the status arrived but the body did not arrive whole: a 200
// whose transfer failed (cut off, timed out, or beyond the reply limit) is no success for any caller that
// reads the status text.
std::string StatusText(const WebRequest& request) {
    const bool transferFailed = request.result() == WebRequest::Result::ConnectionError ||
                                request.result() == WebRequest::Result::DataProcessingError;
    // A 200 cut off midway gives the incomplete status text, while a failed connection that never
    // got a status gives "0".
    return transferFailed && request.responseCode() != 0 ? std::string(B::kIncompleteStatus)
                                                         : std::to_string(request.responseCode());
}

// Has to run before SendWebRequest so that the limit covers the whole transfer.
void LimitReply(WebRequest& request) {
    request.SetMaxBodyBytes(GameSettings::BackendReplyMaxBytes());
}

// Zero and negative values both mean the configured time-out: GetServerTime passes 0 and gets the
// default, FetchVersionRecord passes 10 and keeps it.
int TimeoutOrDefault(int timeoutSeconds) {
    return timeoutSeconds > 0 ? timeoutSeconds : GameSettings::RequestTimeoutSeconds();
}

}  // namespace

bool WebBackend::IsGuest() {
    return SaveStore::IsGuestMode();
}

// The status is a text in place of a code, and success is false, so ReadSyncReply turns a guest's
// result into none like any failed request.
RequestResult WebBackend::GuestResult() {
    return RequestResult{false, std::nullopt, std::string(B::kGuestStatus)};
}

// The reply text is looked at only after a success, so an error page is never parsed as a
// SyncReply.
std::optional<SyncReply> WebBackend::ReadSyncReply(const RequestResult& result, std::string_view path) {
    if (!result.success) {
        return std::nullopt;
    }
    return ParseReply<std::optional<SyncReply>>(result.replyText.value_or(""), path);
}

// The strings are taken by value because the coroutine frame must own them across its waits. A
// clock that could not be read comes back as 0 and does not stop the request.
engine::Task<RequestResult> WebBackend::SendBody(std::string body, std::string path, bool unsignedRequest,
                                                 std::optional<std::string> session) {
    const int time = co_await GetServerTime();
    // Checked after the wait for the server time, since another account may have signed in
    // meanwhile. There is no further wait before signing, so the token compared here is also the
    // one that SetSigningHeaders reads.
    if (session && *session != GetSessionToken()) {
        engine::Debug::Log(fmt::format(fmt::runtime(kOtherSessionText), path));
        co_return RequestResult{false, std::nullopt, std::string(B::kOtherSessionStatus)};
    }
    const std::string url = GetBaseUrl() + path;
    const auto request = std::make_shared<WebRequest>(url, std::string(B::kMethod));
    const std::string nonce = MakeNonce();
    if (!unsignedRequest) {
        // The hash must cover the same bytes that SetUploadText sends below, so the body may not
        // change between the two.
        SetSigningHeaders(*request, CanonicalText(url, time, nonce, MessageDigest::Sha256Hex(body)), time,
                          nonce);
    }
    request->SetUploadText(body);
    request->SetRequestHeader(B::kContentTypeHeader, B::kJsonMediaType);
    request->SetRequestHeader(B::kAcceptHeader, B::kJsonMediaType);
    request->SetTimeout(GameSettings::RequestTimeoutSeconds());
    LimitReply(*request);
    request->SendWebRequest();
    while (!request->isDone()) {
        co_await engine::NextFrame{};
    }
    // The result takes its own copy of the reply text, so it has to be built before the request is
    // disposed.
    RequestResult result = ResultOf(*request, path);
    request->Dispose();
    co_return result;
}

RequestResult WebBackend::ResultOf(const WebRequest& request, std::string_view path) {
    const std::string code = std::to_string(request.responseCode());
    const std::string& reply = request.downloadHandler().text();
    // Only a 200 that arrived whole counts. A 204 is reported as a failure, and so is a 200 whose
    // transfer broke off.
    if (request.responseCode() == 200 && request.result() == WebRequest::Result::Success) {
        return RequestResult{true, reply, code};
    }
    const std::string status = StatusText(request);
    // A 401 leaves the reply out of the result and only logs an excerpt. Other failures pass it
    // on: a 500 with the text "busy" gives {false, "busy", "500"}.
    if (request.responseCode() == 401) {
        engine::Debug::LogError(std::string(kAuthorizationFailureText) + engine::LogExcerpt::Of(reply));
        return RequestResult{false, std::nullopt, status};
    }
    engine::Debug::LogError(fmt::format(fmt::runtime(kRequestFailureText), path, code, request.error()));
    engine::Debug::LogError(std::string(kReplyPrefix) + engine::LogExcerpt::Of(reply));
    return RequestResult{false, reply, status};
}

// Failures end as none with a log entry: a bad result is logged with its status, and a standard
// exception is caught below, so callers need only test the optional.
engine::Task<std::optional<std::string>> WebBackend::GetText(std::string path, int timeoutSeconds) {
    try {
        WebRequest request(GetBaseUrl() + path);
        request.SetRequestHeader(B::kAcceptHeader, B::kJsonMediaType);
        const std::string token = GetSessionToken();
        // Without a session the header is left out instead of being sent with an empty token, so
        // reads also work before sign-in.
        if (!token.empty()) {
            request.SetRequestHeader(B::kAuthorizationHeader, std::string(B::kAuthorizationPrefix) + token);
        }
        request.SetTimeout(TimeoutOrDefault(timeoutSeconds));
        LimitReply(request);
        request.SendWebRequest();
        while (!request.isDone()) {
            co_await engine::Delay(kGetPollMilliseconds);
        }
        if (request.result() != WebRequest::Result::Success) {
            engine::Debug::LogError(fmt::format(fmt::runtime(kGetFailureText), path, request.responseCode(),
                                                FailureDetail(request)));
            co_return std::nullopt;
        }
        co_return request.downloadHandler().text();
    } catch (const std::exception& error) {
        // An exception brings no response status, so 0 is logged in its place.
        engine::Debug::LogError(
            fmt::format(fmt::runtime(kGetFailureText), path, 0, engine::LogExcerpt::Of(error.what())));
    }
    co_return std::nullopt;
}

// Never returns, which is why ParseReply needs no return after its catch and SignIn can go on
// using the profile after its own.
void WebBackend::ThrowUnreadableReply(std::string_view path, const std::exception& error) {
    throw std::runtime_error(fmt::format(fmt::runtime(kUnreadableReplyText), GetBaseUrl() + std::string(path),
                                         engine::LogExcerpt::Of(error.what())));
}

// Goes through the unsigned GET path, so SendBody can await it without starting another signed
// POST.
engine::Task<int> WebBackend::GetServerTime() {
    const std::optional<ServerTimeReply> reply =
        co_await Get<ServerTimeReply>(std::string(B::kServerTimePath), 0);
    co_return reply ? reply->time : 0;
}

engine::Task<std::optional<VersionRecord>> WebBackend::FetchVersionRecord() {
    co_return co_await Get<VersionRecord>(std::string(B::kVersionPath), kVersionTimeoutSeconds);
}

std::string WebBackend::MakeNonce() {
    return GuidText::New();
}

std::string WebBackend::GetBaseUrl() {
    return GameSettings::BackendUrl();
}

// A missing profile and a missing token both give an empty string, which callers such as GetText
// and ResourceSynchronisation treat as no session.
std::string WebBackend::GetSessionToken() {
    const std::optional<ProfileRecord> profile = SaveStore::GetProfile();
    return profile ? profile->sessionToken.value_or("") : std::string();
}

Json WebBackend::GetProfileSecondValue() {
    const std::optional<ProfileRecord> profile = SaveStore::GetProfile();
    if (!profile) {
        throw std::logic_error("no profile is stored");
    }
    return profile->secondValue;
}

// The identity is built on the first call and shared by all later ones.
const std::string& WebBackend::GetDeviceId() {
    static DeviceIdentity identity;
    return identity.Id();
}

std::optional<std::string> WebBackend::GetMacAddress() {
    return DeviceIdentity::MacAddress();
}

// Sent unsigned, which also passes the guest check in SendSigned, so a guest can sign in. A
// refused sign-in does not throw: the caller gets the status and whatever reply text came with it.
engine::Task<std::pair<std::string, std::string>> WebBackend::SignIn(std::string first, std::string second) {
    const SignInRequest request{std::move(first), std::move(second), GetDeviceId()};
    const RequestResult result = co_await SendSigned(request, std::string(B::kSignInPath), true);
    if (result.success) {
        std::optional<ProfileRecord> profile;
        try {
            profile = ReadProfile(result.replyText.value_or(""));
        } catch (const std::exception& error) {
            ThrowUnreadableReply(B::kSignInPath, error);
        }
        // Guest mode ends only after SaveAll has returned, so an exception from reading or storing
        // the profile leaves the player a guest.
        SaveStore::SaveAll(profile);
        SaveStore::ClearGuestMode();
    }
    co_return std::pair{result.statusCode, result.replyText.value_or("")};
}

// The request is signed, so a guest gets false here without anything being sent.
engine::Task<bool> WebBackend::CheckDeviceSession() {
    const SignInRequest request{"", "", GetDeviceId()};
    const RequestResult result = co_await SendSigned(request, std::string(B::kSessionPath), false);
    // A failed request proves nothing about the session, whatever its reply says.
    if (!result.success) {
        co_return false;
    }
    const Json reply = ParseReply<Json>(result.replyText.value_or(""), B::kSessionPath);
    // Valid JSON of another shape, such as a bare true, throws instead of passing for an invalid
    // session.
    if (!reply.is_object()) {
        throw std::invalid_argument("session reply is not a JSON object");
    }
    co_return LooseBoolConverter::Read(reply.at(std::string(B::kSessionValidMember)));
}

engine::Task<bool> WebBackend::RefreshProfile() {
    const std::optional<ProfileRecord> stored = SaveStore::GetProfile();
    // Without a token there is nothing to sign with, so no request is made.
    if (!stored || stored->sessionToken.value_or("").empty()) {
        co_return false;
    }
    const RequestResult result = co_await SendSigned(EmptyPayload{}, std::string(B::kProfilePath), false);
    if (!result.success) {
        co_return false;
    }
    std::optional<ServerProfile> server;
    try {
        server = ParseReply<std::optional<ServerProfile>>(result.replyText.value_or(""), B::kProfilePath);
        // The name is checked here because it comes from the reply; the token kept in the new
        // record comes from the stored profile.
        if (server && server->name) {
            ReplyFieldLimits::CheckText("name", *server->name);
        }
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string(kRefreshFailureText) + error.what());
        co_return false;
    }
    if (!server) {
        co_return false;
    }
    co_return StoreRefreshedProfile(*stored, std::move(*server));
}

// The store keeps what this account changed here and the backend has not accepted yet over the backend's
// copy, and sends it again (SaveStore::SaveAll).
bool WebBackend::StoreRefreshedProfile(const ProfileRecord& stored, ServerProfile server) {
    try {
        // The first four values are carried over from the stored profile and only the last part is
        // the backend's. Only invalid_argument counts as a refusal; other exceptions reach the
        // caller.
        SaveStore::SaveAll(ProfileRecord{stored.sessionToken, stored.secondValue, stored.thirdValue,
                                         stored.fourthValue, std::move(server)});
    } catch (const std::invalid_argument& refused) {
        // The store keeps the profile it had, which still reads back.
        engine::Debug::LogError(std::string(kRefreshStoreFailureText) + refused.what());
        return false;
    }
    return true;
}

// ReadProfile finishes before SaveAll starts, so a text that fails to parse or exceeds the limits
// leaves both the save and guest mode as they were.
void WebBackend::ImportSave(std::string_view text) {
    SaveStore::SaveAll(ReadProfile(text));
    SaveStore::ClearGuestMode();
}

// Shared by SignIn and ImportSave, so both apply the same field limits before anything is stored.
std::optional<ProfileRecord> WebBackend::ReadProfile(std::string_view text) {
    std::optional<ProfileRecord> profile = ParseJson<std::optional<ProfileRecord>>(text);
    if (profile) {
        ReplyFieldLimits::Check(*profile);
    }
    return profile;
}

}  // namespace brenloch
