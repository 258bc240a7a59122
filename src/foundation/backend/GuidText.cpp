/*
 * Builds the text from 16 random bytes: the version and variant bits are set first, then the 32
 * digits are cut into groups.
 */
#include "src/foundation/backend/GuidText.h"

#include <openssl/rand.h>

#include <array>
#include <stdexcept>

#include "src/foundation/save/crypto/HexText.h"

namespace brenloch {

std::string GuidText::New() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("no random bytes for a GUID");
    }
    // Only the upper half is replaced: 0xC7 becomes 0x47, so the third group starts with 4.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    const std::string hex = HexText::Encode(bytes.data(), bytes.size());
    return hex.substr(0, 8) + '-' + hex.substr(8, 4) + '-' + hex.substr(12, 4) + '-' + hex.substr(16, 4) +
           '-' + hex.substr(20);
}

}  // namespace brenloch
