#pragma once

#include <optional>
#include <string>

#include "src/foundation/backend/ServerProfile.h"
#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// The signed-in player's stored profile: the session token that authorises signed requests, three
// account values a refresh keeps, and the server's copy of the player's data.
struct ProfileRecord {
    std::optional<std::string> sessionToken{};
    Json secondValue{};
    Json thirdValue{};
    Json fourthValue{};
    std::optional<ServerProfile> serverProfile{};

    bool operator==(const ProfileRecord&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("token", self.sessionToken);
        visit("second", self.secondValue);
        visit("third", self.thirdValue);
        visit("fourth", self.fourthValue);
        visit("server", self.serverProfile);
    }
};

}  // namespace brenloch
