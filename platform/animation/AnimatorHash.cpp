/*
 * Hashes a text byte by byte with a CRC-32 table that is built at compile time, so hashes can be
 * computed even during static initialization.
 */
#include "platform/animation/AnimatorHash.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t crc = byte;
        // One step per bit, lowest bit first, which is why the polynomial is in its bit-reversed
        // form.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) != 0 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        table[byte] = crc;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

}  // namespace

int AnimatorStringToHash(std::string_view text) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char character : text)
        crc = kCrcTable[(crc ^ static_cast<unsigned char>(character)) & 0xFFu] ^ (crc >> 8);
    // The cast makes hashes with the top bit set negative, so a negative hash is valid.
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

}  // namespace engine
