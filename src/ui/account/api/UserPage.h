/*
 * Carries a user list with its paging and add option, both as the reply to ListUsers and as the
 * base part of VerifyCodeReply.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/foundation/save/records/JsonRecord.h"
#include "src/ui/account/api/AccountProtocol.h"
#include "src/ui/account/api/Pagination.h"
#include "src/ui/account/api/UserRecord.h"

namespace brenloch {

// One page of the users of a verified identifier.
struct UserPage {
    // Optional, so a missing list can be told from an empty one; the limit check skips a missing
    // list.
    std::optional<std::vector<UserRecord>> users;
    std::optional<Pagination> pagination;
    bool addAllowed = false;
    std::string title;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit(AccountProtocol::kUsersMember, self.users);
        visit(AccountProtocol::kPaginationMember, self.pagination);
        visit(AccountProtocol::kAddAllowedMember, self.addAllowed);
        visit(AccountProtocol::kTitleMember, self.title);
    }
};

}  // namespace brenloch
