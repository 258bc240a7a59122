#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/foundation/save/records/JsonRecord.h"
#include "src/ui/account/api/AccountProtocol.h"
#include "src/ui/account/api/LoginUser.h"

namespace brenloch {

// The members of a sign-in reply the screens read; the whole reply is also the save data to import.
struct LoginReply {
    std::optional<LoginUser> user;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit(AccountProtocol::kUserMember, self.user);
    }
};

}  // namespace brenloch
