#pragma once

#include <optional>
#include <string>

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// The reply of a refused sign-in: an error code and the message shown to the player.
struct SignInErrorReply {
    std::optional<std::string> error{};
    std::optional<std::string> message{};

    bool operator==(const SignInErrorReply&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("error", self.error);
        visit("message", self.message);
    }
};

}  // namespace brenloch
