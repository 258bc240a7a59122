#pragma once

#include <cstdint>
#include <string>

#include "src/ui/account/api/AccountRequest.h"

namespace brenloch {

// Signs in with a user name and a password.
struct LoginRequest : AccountRequest {
    std::string userName;
    std::string password;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        BaseMembers(self, visit);
        visit(AccountProtocol::kUserNameMember, self.userName);
        visit(AccountProtocol::kPasswordMember, self.password);
    }
};

}  // namespace brenloch
