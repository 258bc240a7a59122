/*
 * Converts between UTF-8 bytes and code points, and turns code point positions into byte offsets.
 * Decode, Length and Offset all step through the text with Next, so they agree on what one
 * position is, malformed bytes included. Next takes at least one byte each time, which is what
 * ends their loops. A malformed byte does not survive Decode and Encode: it comes back as the
 * three bytes of U+FFFD.
 */
#include "platform/text/Utf8.h"

#include <utility>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string decoded;
    // The byte count is an upper bound, since each code point takes at least one byte.
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto [codePoint, size] = Next(text, at);
        decoded.push_back(codePoint);
        at += size;
    }
    return decoded;
}

std::string Utf8::Encode(std::u32string_view codePoints) {
    std::string encoded;
    encoded.reserve(codePoints.size());
    for (char32_t codePoint : codePoints)
        Append(encoded, codePoint);
    return encoded;
}

void Utf8::Append(std::string& out, char32_t codePoint) {
    // Surrogates and values above 0x10FFFF have no UTF-8 form, and Next would reject their bytes.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        codePoint = kReplacement;
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC: its top 4 bits, then two groups of 6.
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::size_t Utf8::Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size(); ++length)
        at += Next(text, at).second;
    return length;
}

std::size_t Utf8::Offset(std::string_view text, std::size_t position) {
    std::size_t at = 0;
    for (; at < text.size() && position > 0; --position)
        at += Next(text, at).second;
    return at;
}

// Reads text[at] unchecked, so `at` must be below the text's size; the loops here test that first.
std::pair<char32_t, std::size_t> Utf8::Next(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t size = 0;
    char32_t codePoint = 0;
    // The smallest value that needs this many bytes. C0 80 would decode to 0, below 0x80, and is
    // refused as overlong.
    char32_t minimum = 0;
    if (lead < 0x80)
        return {lead, 1};
    if ((lead & 0xE0) == 0xC0) {
        size = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        return {kReplacement, 1};
    }
    // Only the lead byte is consumed on failure, so the bytes after it are read afresh: a text
    // ending in E2 82 gives two U+FFFD.
    if (at + size > text.size())
        return {kReplacement, 1};
    for (std::size_t i = 1; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte))
            return {kReplacement, 1};
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {kReplacement, 1};
    return {codePoint, size};
}

}  // namespace engine
