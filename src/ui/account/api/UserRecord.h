/*
 * Holds one row of the user list and maps it to its JSON names.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/foundation/save/records/JsonRecord.h"
#include "src/ui/account/api/AccountProtocol.h"

namespace brenloch {

// One user of a verified identifier, as the user list shows it.
struct UserRecord {
    // Sent back by SelectUser to sign in as this user, so it is checked against its field limit on
    // arrival.
    std::string userId;
    std::string firstName;
    std::string lastName;
    // False until the reply sets it, so a row starts as not selectable.
    bool selectable = false;
    std::string extra;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit(AccountProtocol::kUserIdMember, self.userId);
        visit(AccountProtocol::kFirstTextMember, self.firstName);
        visit(AccountProtocol::kSecondTextMember, self.lastName);
        visit(AccountProtocol::kSelectableMember, self.selectable);
        visit(AccountProtocol::kExtraTextMember, self.extra);
    }
};

}  // namespace brenloch
