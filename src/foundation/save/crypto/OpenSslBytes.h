#pragma once

#include <string_view>

namespace brenloch {

// A text's characters as the unsigned bytes OpenSSL's functions take.
inline const unsigned char* OpenSslBytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Room for output as the unsigned bytes OpenSSL's functions write.
inline unsigned char* OpenSslOutput(char* out) {
    return reinterpret_cast<unsigned char*>(out);
}

}  // namespace brenloch
