/*
 * Maps the user object of a sign-in reply to two strings, which the limit check measures and the
 * welcome panel then receives.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/foundation/save/records/JsonRecord.h"
#include "src/ui/account/api/AccountProtocol.h"

namespace brenloch {

// The signed-in user's two name values.
struct LoginUser {
    std::string firstName;
    std::string lastName;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit(AccountProtocol::kFirstTextMember, self.firstName);
        visit(AccountProtocol::kSecondTextMember, self.lastName);
    }
};

}  // namespace brenloch
