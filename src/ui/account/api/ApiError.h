#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "src/foundation/save/records/JsonRecord.h"
#include "src/ui/account/api/AccountProtocol.h"

namespace brenloch {

// Why an account request failed: the backend's own error record, or one of the client's fixed errors.
struct ApiError {
    std::string code;
    // The text shown to the player.
    std::string message;
    // A number the error carries (the attempts left after a wrong code); -1 for none.
    std::int32_t value = -1;
    // With the rate-limit code: seconds until a new code may be asked for.
    std::int32_t retryAfter = 0;
    // With the confirmation code: the request may be repeated once the player confirmed.
    bool flag = false;

    // The error record of an error reply's body, with the rate-limit defaults for status 429 and the status
    // text for other statuses where the body gives no code or message; a body that is no error record
    // counts as an empty one.
    static ApiError Parse(std::string_view text, std::int64_t status);
    static std::string FormatStatus(std::int64_t status);

    bool operator==(const ApiError&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit(AccountProtocol::kErrorCodeMember, self.code);
        visit(AccountProtocol::kErrorMessageMember, self.message);
        visit(AccountProtocol::kErrorValueMember, self.value);
        visit(AccountProtocol::kRetryAfterMember, self.retryAfter);
        visit(AccountProtocol::kFlagMember, self.flag);
    }
};

}  // namespace brenloch
