#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/foundation/save/records/JsonRecord.h"
#include "src/ui/account/api/AccountProtocol.h"

namespace brenloch {

// The reply to a code request: the verification to check the code against, and the seconds before a new code
// may be asked for.
struct RequestCodeReply {
    std::string verificationId;
    std::int32_t resendDelay = 0;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit(AccountProtocol::kVerificationIdMember, self.verificationId);
        visit(AccountProtocol::kResendDelayMember, self.resendDelay);
    }
};

}  // namespace brenloch
