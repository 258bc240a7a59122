/*
 * Turns bytes into Base64 text and back. Encoding is done here with a table of character pairs:
 * EncodeTo takes six bytes a step while it can, then three, then pads the one or two left over.
 * Decoding first checks the form of the text, then leaves the conversion to OpenSSL and cuts off
 * the bytes that stand for padding. Malformed text throws std::invalid_argument.
 */
#include "src/foundation/save/crypto/Base64.h"

#include <openssl/evp.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "src/foundation/save/crypto/OpenSslBytes.h"

namespace brenloch {
namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Every 12-bit value as its two characters: three bytes take two lookups. Saved values are encoded on
// every save, so this runs over tens of kilobytes at a time.
constexpr auto kBase64Pairs = [] {
    // The upper six bits choose the first character and the lower six the second: value 1 gives
    // "AB", value 64 gives "BA".
    std::array<std::array<char, 2>, 4096> pairs{};
    for (std::size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = {kBase64Alphabet[i >> 6], kBase64Alphabet[i & 63]};
    return pairs;
}();

// Puts the first byte in the top bits on either byte order, so shifts take the bits in text order;
// memcpy allows an unaligned address.
std::uint64_t BigEndianWordForBase64(const unsigned char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::little) {
        word = __builtin_bswap64(word);
    }
    return word;
}

bool IsBase64Character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// EVP_DecodeBlock skips white space and accepts misplaced padding, so the text is checked first.
void RequireCanonicalForm(std::string_view text) {
    if (text.size() % 4 != 0) {
        throw std::invalid_argument("Base64 text length is not a multiple of 4");
    }
    // At most two closing signs count as padding, and the loop checks everything before them, so
    // "QQ==" passes while "Q===" and "QQ=A" throw.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    for (std::size_t i = 0; i + padding < text.size(); ++i) {
        if (!IsBase64Character(text[i])) {
            throw std::invalid_argument("text is not Base64");
        }
    }
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text(EncodedSize(bytes.size()), '\0');
    EncodeTo(bytes, text.data());
    return text;
}

// Does not check the room at out, and returns the position after the last character written. A
// text encoded in pieces needs each piece but the last to be a multiple of three bytes, or padding
// lands in the middle.
char* Base64::EncodeTo(std::string_view bytes, char* out) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t at = 0;
    // Six bytes a step: one eight-byte load holds four character pairs.
    for (; at + 8 <= bytes.size(); at += 6, out += 8) {
        // Only the top 48 bits are used; the two lowest bytes are loaded again by the next step.
        // The loop's bound of eight keeps this load inside the input.
        const std::uint64_t group = BigEndianWordForBase64(in + at);
        std::memcpy(out, kBase64Pairs[group >> 52].data(), 2);
        std::memcpy(out + 2, kBase64Pairs[(group >> 40) & 0xfff].data(), 2);
        std::memcpy(out + 4, kBase64Pairs[(group >> 28) & 0xfff].data(), 2);
        std::memcpy(out + 6, kBase64Pairs[(group >> 16) & 0xfff].data(), 2);
    }
    // At most seven bytes are left here, so this runs twice at most. Ten bytes take one step of
    // six, one of three and leave one.
    for (; at + 3 <= bytes.size(); at += 3, out += 4) {
        const unsigned group = static_cast<unsigned>(in[at] << 16 | in[at + 1] << 8 | in[at + 2]);
        std::memcpy(out, kBase64Pairs[group >> 12].data(), 2);
        std::memcpy(out + 2, kBase64Pairs[group & 0xfff].data(), 2);
    }
    const std::size_t rest = bytes.size() - at;
    if (rest == 0) {
        return out;
    }
    // The missing bytes count as zero bits: the single byte 77 gives the indices 19 and 16, hence
    // "TQ==".
    const unsigned group = static_cast<unsigned>(in[at] << 16 | (rest == 2 ? in[at + 1] << 8 : 0));
    out[0] = kBase64Alphabet[group >> 18];
    out[1] = kBase64Alphabet[(group >> 12) & 63];
    out[2] = rest == 2 ? kBase64Alphabet[(group >> 6) & 63] : '=';
    out[3] = '=';
    return out + 4;
}

std::string Base64::Decode(std::string_view text) {
    RequireCanonicalForm(text);
    std::string bytes(3 * text.size() / 4, '\0');
    const int written =
        EVP_DecodeBlock(OpenSslOutput(bytes.data()), OpenSslBytes(text), static_cast<int>(text.size()));
    if (written < 0) {
        throw std::invalid_argument("text is not Base64");
    }
    // EVP_DecodeBlock counts the padding as decoded zero bytes.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // "TQ==" decodes to three bytes, of which two are padding, so one remains.
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

}  // namespace brenloch
