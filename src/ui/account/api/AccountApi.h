#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/core/async/Task.h"
#include "src/foundation/save/records/JsonTextWriter.h"
#include "src/ui/account/api/AccountReply.h"
#include "src/ui/account/api/AccountReplyLimits.h"
#include "src/ui/account/api/AccountRequest.h"
#include "src/ui/account/api/ApiResult.h"
#include "src/ui/account/api/CreateUserRequest.h"
#include "src/ui/account/api/LoginReply.h"
#include "src/ui/account/api/RegisterRequest.h"
#include "src/ui/account/api/RequestCodeReply.h"
#include "src/ui/account/api/UserPage.h"
#include "src/ui/account/api/VerifyCodeReply.h"

namespace brenloch {

// The account screens' client of the web backend: one unsigned JSON POST per endpoint under the
// backend's base address, sent also in guest mode, with the method and headers of the backend's own
// requests and its request time-out. Password and code travel in the body, so a base address that is
// neither https nor loopback is refused. Nothing of a body or a reply is logged.
class AccountApi {
public:
    static engine::Task<ApiResult<RequestCodeReply>> RequestCode(std::string identifier);
    static engine::Task<ApiResult<VerifyCodeReply>> VerifyCode(std::string verificationId, std::string code);
    static engine::Task<ApiResult<LoginReply>> Register(RegisterRequest request);
    static engine::Task<ApiResult<UserPage>> ListUsers(std::string flowToken, int page = 1);
    static engine::Task<ApiResult<LoginReply>> SelectUser(std::string flowToken, std::string userId,
                                                          int confirmed);
    static engine::Task<ApiResult<LoginReply>> CreateUser(CreateUserRequest request);
    static engine::Task<ApiResult<LoginReply>> Login(std::string userName, std::string password);

    // Fills the request's device members, posts it to the base address + path and reads the reply as T.
    template <class T, class Request>
    static engine::Task<ApiResult<T>> Send(std::string_view path, Request request) {
        FillDeviceMembers(request);
        const AccountReply reply = co_await Exchange(std::string(path), ToJsonText(request));
        co_return ReadReply<T>(reply);
    }

    // A success body that is not a T (not JSON, no record, members of the wrong type, a member beyond
    // its field limit) is the generic error; an error status gives the body's error record.
    template <class T>
    static ApiResult<T> ReadReply(const AccountReply& reply) {
        using P = AccountProtocol;
        if (reply.result == engine::WebRequest::Result::ConnectionError)
            return ApiResult<T>::Fail(P::kConnectionErrorCode, P::kConnectionErrorMessage, reply.text);
        if (reply.result != engine::WebRequest::Result::Success)
            return ApiResult<T>{false, std::nullopt, ApiError::Parse(reply.text, reply.status), reply.text};
        try {
            T data = ParseJson<T>(reply.text);
            AccountReplyLimits::Check(data);
            return ApiResult<T>{true, std::move(data), std::nullopt, reply.text};
        } catch (const std::exception&) {
            return ApiResult<T>::Fail(P::kGenericErrorCode, P::kGenericErrorMessage, reply.text);
        }
    }

    // https anywhere, or plain http to this machine.
    static bool IsSafeBaseUrl(std::string_view url);

    static constexpr std::string_view kUnsafeAddressText =
        "Account request not sent: the backend address {} is neither https nor loopback.";

private:
    static void FillDeviceMembers(AccountRequest& request);
    static engine::Task<AccountReply> Exchange(std::string path, std::string body);
};

}  // namespace brenloch
