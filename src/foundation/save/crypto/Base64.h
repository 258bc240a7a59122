#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brenloch {

// Standard Base64 (RFC 4648 alphabet, with padding).
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Throws std::invalid_argument on text that is not padded standard Base64.
    static std::string Decode(std::string_view text);

    // The length of the text of byteCount bytes.
    static constexpr std::size_t EncodedSize(std::size_t byteCount) { return 4 * ((byteCount + 2) / 3); }
    // Writes the text of the bytes to out, which has room for EncodedSize(bytes.size()) characters, and
    // returns the end of what it wrote. The texts of pieces whose lengths are multiples of 3, joined, are the
    // text of the joined pieces, so a long text can be encoded piece by piece: only the last piece may have
    // another length.
    static char* EncodeTo(std::string_view bytes, char* out);
};

}  // namespace brenloch
