/*
 * Talks to the account backend over HTTP. The public calls each fill a typed request and pass it
 * to Send with the path and the reply type they expect, while Exchange posts a finished body and
 * waits for the answer frame by frame. Before a request is created, Exchange checks the base
 * address: https is accepted for every host, plain http only for the loopback hosts.
 */
#include "src/ui/account/api/AccountApi.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

#include "platform/core/app/Application.h"
#include "platform/core/app/Debug.h"
#include "platform/core/app/SystemInfo.h"
#include "platform/core/async/NextFrame.h"
#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/backend/WebBackend.h"
#include "src/foundation/settings/GameSettings.h"
#include "src/ui/account/api/ListUsersRequest.h"
#include "src/ui/account/api/LoginRequest.h"
#include "src/ui/account/api/RequestCodeRequest.h"
#include "src/ui/account/api/SelectUserRequest.h"
#include "src/ui/account/api/VerifyCodeRequest.h"

namespace brenloch {
namespace {

using P = AccountProtocol;
using B = BackendProtocol;

constexpr std::string_view kHttpsScheme = "https://";
constexpr std::string_view kHttpScheme = "http://";
// The IPv6 entry keeps its brackets because HostOf returns such a host with them.
constexpr std::array<std::string_view, 3> kLoopbackHosts{"127.0.0.1", "localhost", "[::1]"};

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    // The parameter is an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The host of an http address: the authority after any user part, without its port.
std::string_view HostOf(std::string_view afterScheme) {
    std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
    // Cuts at the last @, so a user part cannot pass for the host: name@localhost:8080 leaves
    // localhost:8080.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    // A bracketed IPv6 host contains colons itself, so it is cut at the bracket: [::1]:8080 gives
    // [::1]. If the closing bracket is missing, npos + 1 wraps to 0 and the empty result matches
    // no loopback host.
    if (authority.starts_with('['))
        return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

}  // namespace

// Like the other calls below, this is no coroutine itself but returns the task that Send creates.
// The strings arrive by value and are moved into the request, so nothing refers back to the
// caller's text.
engine::Task<ApiResult<RequestCodeReply>> AccountApi::RequestCode(std::string identifier) {
    RequestCodeRequest request;
    request.identifier = std::move(identifier);
    return Send<RequestCodeReply>(P::kRequestCodePath, std::move(request));
}

engine::Task<ApiResult<VerifyCodeReply>> AccountApi::VerifyCode(std::string verificationId,
                                                                std::string code) {
    VerifyCodeRequest request;
    request.verificationId = std::move(verificationId);
    request.code = std::move(code);
    return Send<VerifyCodeReply>(P::kVerifyCodePath, std::move(request));
}

engine::Task<ApiResult<LoginReply>> AccountApi::Register(RegisterRequest request) {
    return Send<LoginReply>(P::kRegisterPath, std::move(request));
}

// The page number goes out as given; no range is checked here.
engine::Task<ApiResult<UserPage>> AccountApi::ListUsers(std::string flowToken, int page) {
    ListUsersRequest request;
    request.flowToken = std::move(flowToken);
    request.page = page;
    return Send<UserPage>(P::kListUsersPath, std::move(request));
}

// Selecting a user yields the same reply type as registering, creating a user and logging in, so
// callers can handle all four results alike.
engine::Task<ApiResult<LoginReply>> AccountApi::SelectUser(std::string flowToken, std::string userId,
                                                           int confirmed) {
    SelectUserRequest request;
    request.flowToken = std::move(flowToken);
    request.userId = std::move(userId);
    request.confirmed = confirmed;
    return Send<LoginReply>(P::kSelectUserPath, std::move(request));
}

engine::Task<ApiResult<LoginReply>> AccountApi::CreateUser(CreateUserRequest request) {
    return Send<LoginReply>(P::kCreateUserPath, std::move(request));
}

engine::Task<ApiResult<LoginReply>> AccountApi::Login(std::string userName, std::string password) {
    LoginRequest request;
    request.userName = std::move(userName);
    request.password = std::move(password);
    return Send<LoginReply>(P::kLoginPath, std::move(request));
}

bool AccountApi::IsSafeBaseUrl(std::string_view url) {
    // Schemes and hosts ignore case, so the test works on a lowercase copy; Exchange still sends
    // to the address as written.
    const std::string lower = Lowercase(url);
    if (lower.starts_with(kHttpsScheme))
        return true;
    if (!lower.starts_with(kHttpScheme))
        return false;
    // The view wrapper matters: substr on the string itself would create a temporary, and host
    // would point into it after its end. This way it points into lower, which outlives it.
    const std::string_view host = HostOf(std::string_view(lower).substr(kHttpScheme.size()));
    return std::ranges::find(kLoopbackHosts, host) != kLoopbackHosts.end();
}

void AccountApi::FillDeviceMembers(AccountRequest& request) {
    request.deviceId = WebBackend::GetDeviceId();
    request.deviceName = engine::SystemInfo::deviceName();
    request.platform = std::string(engine::RuntimePlatformName(engine::Application::platform()));
}

// Path and body are taken by value so that they live in the coroutine across its waits, even when
// the caller's strings are gone.
engine::Task<AccountReply> AccountApi::Exchange(std::string path, std::string body) {
    const std::string base = WebBackend::GetBaseUrl();
    // A refused address ends in a default reply and a logged error, and the body is not sent.
    if (!IsSafeBaseUrl(base)) {
        // The text is not checked against its arguments at compile time, so it must fit the single
        // argument given here.
        engine::Debug::LogError(fmt::format(fmt::runtime(kUnsafeAddressText), base));
        co_return AccountReply{};
    }
    const auto request = std::make_shared<engine::WebRequest>(base + path, std::string(B::kMethod));
    request->SetUploadText(body);
    request->SetRequestHeader(B::kContentTypeHeader, B::kJsonMediaType);
    request->SetRequestHeader(B::kAcceptHeader, B::kJsonMediaType);
    request->SetRequestHeader(B::kVersionHeader, engine::Application::version());
    request->SetTimeout(GameSettings::RequestTimeoutSeconds());
    request->SetMaxBodyBytes(GameSettings::BackendReplyMaxBytes());
    request->SendWebRequest();
    // Hands control back to the loop once per frame, so waiting for the network does not block the
    // game.
    while (!request->isDone())
        co_await engine::NextFrame{};
    // Everything needed is read into the reply before the request is disposed.
    AccountReply reply{request->result(), request->responseCode(), request->downloadHandler().text()};
    request->Dispose();
    co_return reply;
}

}  // namespace brenloch
