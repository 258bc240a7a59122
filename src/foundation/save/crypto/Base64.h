#pragma once

#include <string>
#include <string_view>

namespace brenloch {

// Standard Base64 (RFC 4648 alphabet, with padding).
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Throws std::invalid_argument on text that is not padded standard Base64.
    static std::string Decode(std::string_view text);
};

}  // namespace brenloch
