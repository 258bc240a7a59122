#pragma once

#include <cstdint>
#include <string>

#include "src/ui/account/api/AccountRequest.h"

namespace brenloch {

// Asks for one page of the users of a verified identifier.
struct ListUsersRequest : AccountRequest {
    std::string flowToken;
    std::int32_t page = 1;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        BaseMembers(self, visit);
        visit(AccountProtocol::kFlowTokenMember, self.flowToken);
        visit(AccountProtocol::kPageMember, self.page);
    }
};

}  // namespace brenloch
