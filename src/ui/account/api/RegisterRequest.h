/*
 * Collects a registration form and lists its wire names for the JSON writer, the device members
 * first.
 */
#pragma once

#include <cstdint>
#include <string>

#include "src/ui/account/api/AccountRequest.h"

namespace brenloch {

// Registers a new account in a verified flow.
struct RegisterRequest : AccountRequest {
    // Set by RegisterAsync from the flow state just before sending, whatever the panel put here.
    std::string flowToken;
    std::string firstText;
    std::string secondText;
    std::string option;
    // The wire name is "school"; the next two members go out as "city" and "grade".
    std::string thirdText;
    std::string fourthText;
    std::int32_t number = 0;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        BaseMembers(self, visit);
        visit(AccountProtocol::kFlowTokenMember, self.flowToken);
        visit(AccountProtocol::kFirstTextMember, self.firstText);
        visit(AccountProtocol::kSecondTextMember, self.secondText);
        visit(AccountProtocol::kOptionMember, self.option);
        visit(AccountProtocol::kThirdTextMember, self.thirdText);
        visit(AccountProtocol::kFourthTextMember, self.fourthText);
        visit(AccountProtocol::kNumberMember, self.number);
    }
};

}  // namespace brenloch
