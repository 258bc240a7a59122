#pragma once

#include <cstdint>
#include <string>

#include "src/ui/account/api/AccountRequest.h"

namespace brenloch {

// Checks a typed code against the verification it was sent for.
struct VerifyCodeRequest : AccountRequest {
    std::string verificationId;
    std::string code;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        BaseMembers(self, visit);
        visit(AccountProtocol::kVerificationIdMember, self.verificationId);
        visit(AccountProtocol::kCodeMember, self.code);
    }
};

}  // namespace brenloch
