#include "src/ui/account/api/ApiError.h"

#include <fmt/format.h>

#include <optional>

namespace brenloch {
namespace {

constexpr std::int64_t kTooManyRequests = 429;

// Member by member: one member of the wrong type keeps its default, so the code and the server's
// message of an otherwise good record still reach the player.
std::optional<ApiError> ReadErrorRecord(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    Json json;
    try {
        json = ParseJson<Json>(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!json.is_object())
        return std::nullopt;
    ApiError error;
    ApiError::Members(error, [&json](const char* name, auto& value) {
        const auto found = json.find(name);
        if (found == json.end() || found->is_null())
            return;
        try {
            found->get_to(value);
        } catch (const Json::exception&) {
        }
    });
    return error;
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
