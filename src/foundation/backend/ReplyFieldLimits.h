#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brenloch {

struct ProfileRecord;

// The limits a backend reply's single values keep, well under the limit of the whole reply: a session
// token, an id or a name longer than a few KiB is no value the backend means, and a token the client
// stores must go out again in a request header.
class ReplyFieldLimits {
public:
    static constexpr std::size_t kMaxFieldBytes = 4096;

    // A token the client can send: at most kMaxFieldBytes of visible ASCII (no space, no line break).
    static bool IsSendableToken(std::string_view token);
    // Throws std::invalid_argument naming the member when the token is present and not sendable.
    static void CheckToken(std::string_view member, const std::optional<std::string>& token);
    // Throws std::invalid_argument naming the member when the text is longer than kMaxFieldBytes.
    static void CheckText(std::string_view member, std::string_view text);
    // The profile's session token and the server's name of the player.
    static void Check(const ProfileRecord& profile);

    static constexpr std::string_view kUnsendableTokenText =
        "the reply's '{}' is {} bytes long or holds characters a request header cannot carry (at most {} "
        "bytes of visible ASCII)";
    static constexpr std::string_view kTooLongText =
        "the reply's '{}' is {} bytes long, over the limit of {}";
};

}  // namespace brenloch
