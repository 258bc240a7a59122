#pragma once

#include <cstddef>
#include <string>

namespace brenloch {

// Bytes as hexadecimal digit pairs without separators.
class HexText {
public:
    enum class Case { Lower, Upper };

    static std::string Encode(const unsigned char* bytes, std::size_t count, Case letterCase = Case::Lower);
};

}  // namespace brenloch
