#pragma once

#include <optional>
#include <string>

namespace brenloch {

// The outcome of a POST to the backend: whether it succeeded, the reply text, and the status code as
// decimal text (or the guest or other-session status text when nothing was sent, or the incomplete status
// text when the reply did not arrive whole).
struct RequestResult {
    bool success = false;
    std::optional<std::string> replyText{};
    std::string statusCode{};
};

}  // namespace brenloch
