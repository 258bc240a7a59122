#pragma once

#include <cstdint>
#include <string>

#include "src/ui/account/api/AccountRequest.h"

namespace brenloch {

// Adds a user to a verified identifier and signs in as it.
struct CreateUserRequest : AccountRequest {
    std::string flowToken;
    std::string firstText;
    std::string secondText;
    std::int32_t number = 0;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        BaseMembers(self, visit);
        visit(AccountProtocol::kFlowTokenMember, self.flowToken);
        visit(AccountProtocol::kFirstTextMember, self.firstText);
        visit(AccountProtocol::kSecondTextMember, self.secondText);
        visit(AccountProtocol::kNumberMember, self.number);
    }
};

}  // namespace brenloch
