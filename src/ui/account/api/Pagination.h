/*
 * Holds the paging numbers of a user list as the backend sends them; nothing is calculated or
 * compared here.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/foundation/save/records/JsonRecord.h"
#include "src/ui/account/api/AccountProtocol.h"

namespace brenloch {

// Where a page of users lies in the whole list.
struct Pagination {
    // Pages count from 1, as in ListUsersRequest, so the defaults describe page 1 of 1 with no
    // items.
    std::int32_t currentPage = 1;
    std::int32_t pageSize = 0;
    std::int32_t totalItems = 0;
    std::int32_t totalPages = 1;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit(AccountProtocol::kCurrentPageMember, self.currentPage);
        visit(AccountProtocol::kPageSizeMember, self.pageSize);
        visit(AccountProtocol::kTotalItemsMember, self.totalItems);
        visit(AccountProtocol::kTotalPagesMember, self.totalPages);
    }
};

}  // namespace brenloch
