#include "src/ui/account/api/ApiError.h"

#include <fmt/format.h>

#include <optional>

namespace brenloch {
namespace {

constexpr std::int64_t kTooManyRequests = 429;

std::optional<ApiError> ReadErrorRecord(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    try {
        return ParseJson<ApiError>(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

ApiError ApiError::Parse(std::string_view text, std::int64_t status) {
    ApiError error = ReadErrorRecord(text).value_or(ApiError{});
    if (status == kTooManyRequests && error.code.empty())
        error.code = AccountProtocol::kRateLimitCode;
    if (error.message.empty()) {
        error.message = status == kTooManyRequests ? std::string(AccountProtocol::kRateLimitMessage)
                                                   : FormatStatus(status);
    }
    return error;
}

std::string ApiError::FormatStatus(std::int64_t status) {
    return fmt::format(fmt::runtime(AccountProtocol::kStatusFormat), status);
}

}  // namespace brenloch
