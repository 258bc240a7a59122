#pragma once

#include <string>
#include <string_view>

namespace brenloch {

// SHA-256 and HMAC-SHA256 over bytes.
class MessageDigest {
public:
    // The digest as 64 lower-case hexadecimal digits.
    static std::string Sha256Hex(std::string_view bytes);
    // The 32 raw bytes of the HMAC-SHA256 of the message under the key.
    static std::string HmacSha256(std::string_view key, std::string_view message);
};

}  // namespace brenloch
