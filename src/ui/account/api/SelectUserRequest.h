#pragma once

#include <cstdint>
#include <string>

#include "src/ui/account/api/AccountRequest.h"

namespace brenloch {

// Signs in as one user of a verified identifier; confirmed is 1 once the player agreed.
struct SelectUserRequest : AccountRequest {
    std::string flowToken;
    std::string userId;
    std::int32_t confirmed = 0;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        BaseMembers(self, visit);
        visit(AccountProtocol::kFlowTokenMember, self.flowToken);
        visit(AccountProtocol::kUserIdMember, self.userId);
        visit(AccountProtocol::kConfirmedMember, self.confirmed);
    }
};

}  // namespace brenloch
