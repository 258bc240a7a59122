#pragma once

#include <cstdint>
#include <string>

#include "src/ui/account/api/AccountRequest.h"

namespace brenloch {

// Asks for a verification code for an identifier (or a verification id, to resend).
struct RequestCodeRequest : AccountRequest {
    std::string identifier;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        BaseMembers(self, visit);
        visit(AccountProtocol::kIdentifierMember, self.identifier);
    }
};

}  // namespace brenloch
