/*
 * Splits each byte into its high and low four bits and looks each up as a digit, so 0x0a gives
 * "0a", leading zero kept.
 */
#include "src/foundation/save/crypto/HexText.h"

namespace brenloch {

std::string HexText::Encode(const unsigned char* bytes, std::size_t count, Case letterCase) {
    const char* digits = letterCase == Case::Lower ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string text;
    text.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0x0f]);
    }
    return text;
}

}  // namespace brenloch
