/*
 * Gives the account requests, replies and error records one set of wire strings, held as
 * compile-time constants with no state. AccountApi::Send joins a path to the base address, the
 * records' Members functions hand the member names to a visitor, and the codes and kinds steer
 * AppFlowPresenter to its next panel. Changing a value changes what is sent or recognised;
 * renaming a constant does not.
 */
#pragma once

#include <string_view>

namespace brenloch {

// The account screens' contract with the web backend: the endpoint paths (after the backend's base
// address), the JSON member names of every request and reply record, the codes and kinds the client
// compares, and the client's own fixed error texts. The request client and the test backend both read
// them from here; the method and the headers are BackendProtocol's.
struct AccountProtocol {
    // Paths.
    static constexpr std::string_view kRequestCodePath = "account/code/request";
    static constexpr std::string_view kVerifyCodePath = "account/code/verify";
    static constexpr std::string_view kRegisterPath = "account/register";
    static constexpr std::string_view kListUsersPath = "account/users";
    static constexpr std::string_view kSelectUserPath = "account/users/select";
    static constexpr std::string_view kCreateUserPath = "account/users/create";
    static constexpr std::string_view kLoginPath = "account/login";

    // Request members.
    static constexpr const char* kDeviceIdMember = "deviceId";
    static constexpr const char* kDeviceNameMember = "deviceName";
    static constexpr const char* kPlatformMember = "platform";
    // Carries the typed identifier or, for a resend, the verification id of the earlier request.
    static constexpr const char* kIdentifierMember = "identifier";
    static constexpr const char* kVerificationIdMember = "verificationId";
    // The same wire text as kErrorCodeMember: here it is the code the player typed, there it names
    // the kind of error.
    static constexpr const char* kCodeMember = "code";
    static constexpr const char* kFlowTokenMember = "flowToken";
    // Several constants of this group are named by position and differ from their wire names, so
    // match a record to the backend by the value. The reply records read their two names through
    // this constant and the next as well.
    static constexpr const char* kFirstTextMember = "firstName";
    static constexpr const char* kSecondTextMember = "lastName";
    static constexpr const char* kOptionMember = "option";
    static constexpr const char* kThirdTextMember = "school";
    static constexpr const char* kFourthTextMember = "city";
    static constexpr const char* kNumberMember = "grade";
    static constexpr const char* kPageMember = "page";
    static constexpr const char* kUserIdMember = "userId";
    // A number on the wire: 0 on the first attempt, 1 when the request is repeated after the
    // player agreed.
    static constexpr const char* kConfirmedMember = "confirmed";
    static constexpr const char* kUserNameMember = "userName";
    static constexpr const char* kPasswordMember = "password";

    // Reply members.
    static constexpr const char* kResendDelayMember = "resendDelay";
    static constexpr const char* kUsersMember = "users";
    static constexpr const char* kPaginationMember = "pagination";
    static constexpr const char* kAddAllowedMember = "addAllowed";
    static constexpr const char* kTitleMember = "title";
    static constexpr const char* kKindMember = "kind";
    static constexpr const char* kOptionsMember = "options";
    static constexpr const char* kOptionIdMember = "id";
    static constexpr const char* kOptionLabelMember = "label";
    static constexpr const char* kCurrentPageMember = "currentPage";
    static constexpr const char* kPageSizeMember = "pageSize";
    static constexpr const char* kTotalItemsMember = "totalItems";
    static constexpr const char* kTotalPagesMember = "totalPages";
    static constexpr const char* kExtraTextMember = "extra";
    static constexpr const char* kSelectableMember = "selectable";
    static constexpr const char* kUserMember = "user";

    // Error members.
    static constexpr const char* kErrorCodeMember = "code";
    // ApiError::Parse puts a client text in place of a missing or empty message.
    static constexpr const char* kErrorMessageMember = "message";
    static constexpr const char* kErrorValueMember = "value";
    static constexpr const char* kRetryAfterMember = "retryAfter";
    static constexpr const char* kFlagMember = "flag";

    // Codes and kinds the client compares.
    static constexpr std::string_view kRateLimitCode = "rate_limited";
    static constexpr std::string_view kConfirmationCode = "confirmation_required";
    // This code and the next have the same effect: ShowError drops the flow token and returns to
    // the identifier panel.
    static constexpr std::string_view kRestartCode = "verification_restart";
    static constexpr std::string_view kSecondRestartCode = "flow_unknown";
    static constexpr std::string_view kWrongCodeCode = "code_wrong";
    static constexpr std::string_view kExpiredCodeCode = "code_expired";
    static constexpr std::string_view kBackToMenuCode = "identifier_blocked";
    // The reply to a verified code is expected to carry one of these two kinds; another value ends
    // in the generic error.
    static constexpr std::string_view kRegistrationKind = "register";
    static constexpr std::string_view kUserListKind = "users";

    // The client's own error texts.
    static constexpr std::string_view kConnectionErrorCode = "connection_error";
    static constexpr std::string_view kConnectionErrorMessage =
        "The server cannot be reached. Check the connection and try again.";
    static constexpr std::string_view kGenericErrorCode = "unexpected_error";
    static constexpr std::string_view kGenericErrorMessage = "Something went wrong. Please try again.";
    // Stands in for an empty message at status 429; other statuses use kStatusFormat.
    static constexpr std::string_view kRateLimitMessage = "Too many attempts. Please wait a moment.";
    // One placeholder: the HTTP status.
    static constexpr std::string_view kStatusFormat = "The server answered with status {}.";
};

}  // namespace brenloch
