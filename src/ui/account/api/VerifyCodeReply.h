#pragma once

#include <string>
#include <vector>

#include "src/ui/account/api/OptionItem.h"
#include "src/ui/account/api/UserPage.h"

namespace brenloch {

// The reply to a good code: the flow token for the rest of the flow, and by its kind either the
// registration options or the first page of users.
struct VerifyCodeReply : UserPage {
    std::string kind;
    std::string flowToken;
    std::vector<OptionItem> options;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        UserPage::Members(self, visit);
        visit(AccountProtocol::kKindMember, self.kind);
        visit(AccountProtocol::kFlowTokenMember, self.flowToken);
        visit(AccountProtocol::kOptionsMember, self.options);
    }
};

}  // namespace brenloch
