#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "src/ui/account/api/ApiError.h"

namespace brenloch {

// The outcome of an account request: the reply record on success, the error otherwise, and the reply
// body as text in both cases.
template <class T>
struct ApiResult {
    bool success = false;
    std::optional<T> data;
    std::optional<ApiError> error;
    std::string raw;

    static ApiResult Fail(std::string_view code, std::string_view message, std::string raw) {
        return ApiResult{false, std::nullopt, ApiError{std::string(code), std::string(message)},
                         std::move(raw)};
    }
};

}  // namespace brenloch
