#pragma once

#include <string_view>

namespace brenloch {

// A text's characters as the unsigned bytes OpenSSL's functions take.
inline const unsigned char* OpenSslBytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace brenloch
