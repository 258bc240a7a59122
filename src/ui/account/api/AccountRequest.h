#pragma once

#include <string>

#include "src/foundation/save/records/JsonRecord.h"
#include "src/ui/account/api/AccountProtocol.h"

namespace brenloch {

// The members every account request body starts with; the request client fills them, whatever the caller
// set.
struct AccountRequest {
    std::string deviceId;
    std::string deviceName;
    std::string platform;

    template <class Self, class Visit>
    static void BaseMembers(Self& self, Visit&& visit) {
        visit(AccountProtocol::kDeviceIdMember, self.deviceId);
        visit(AccountProtocol::kDeviceNameMember, self.deviceName);
        visit(AccountProtocol::kPlatformMember, self.platform);
    }
};

}  // namespace brenloch
