/*
 * Checks single reply values and throws on the first that breaks a limit: tokens by length and
 * characters, plain text by length alone.
 */
#include "src/foundation/backend/ReplyFieldLimits.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "src/foundation/save/records/ProfileRecord.h"

namespace brenloch {
namespace {

bool IsVisibleAscii(char c) {
    // Both bounds are left out, so 0x21 to 0x7e pass; bytes above ASCII fail whether char is
    // signed or not.
    return c > ' ' && c < '\x7f';
}

}  // namespace

bool ReplyFieldLimits::IsSendableToken(std::string_view token) {
    // An empty token passes, as does one of exactly 4096 bytes.
    return token.size() <= kMaxFieldBytes && std::ranges::all_of(token, IsVisibleAscii);
}

void ReplyFieldLimits::CheckToken(std::string_view member, const std::optional<std::string>& token) {
    if (token && !IsSendableToken(*token)) {
        // The message gives the token's length, not the token itself.
        throw std::invalid_argument(
            fmt::format(fmt::runtime(kUnsendableTokenText), member, token->size(), kMaxFieldBytes));
    }
}

void ReplyFieldLimits::CheckText(std::string_view member, std::string_view text) {
    if (text.size() > kMaxFieldBytes) {
        throw std::invalid_argument(
            fmt::format(fmt::runtime(kTooLongText), member, text.size(), kMaxFieldBytes));
    }
}

void ReplyFieldLimits::Check(const ProfileRecord& profile) {
    CheckToken("token", profile.sessionToken);
    if (profile.serverProfile && profile.serverProfile->name) {
        CheckText("name", *profile.serverProfile->name);
    }
}

}  // namespace brenloch
