#pragma once

#include <optional>
#include <string>

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// The body of the sign-in and of the device session check.
struct SignInRequest {
    std::optional<std::string> first{};
    std::optional<std::string> second{};
    std::optional<std::string> deviceId{};

    bool operator==(const SignInRequest&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("first", self.first);
        visit("second", self.second);
        visit("deviceId", self.deviceId);
    }
};

}  // namespace brenloch
