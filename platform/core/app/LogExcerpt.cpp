/*
 * Makes text fit on one log line by replacing control characters with visible escapes. Of shortens
 * the text before escaping it, so the 200-byte limit counts source bytes: 200 escape characters
 * (0x1b) still become 800 characters of output.
 */
#include "platform/core/app/LogExcerpt.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

// Where to cut `text` at most `limit` bytes in, without splitting a UTF-8 sequence.
std::size_t CutAt(std::string_view text, std::size_t limit) {
    if (text.size() <= limit)
        return text.size();
    // text[cut] is the first byte dropped. If it is a continuation byte (10xxxxxx), the cut steps
    // back to the start of its sequence: a three-byte character starting at 199 moves the cut from
    // 200 to 199.
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

// Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and would
// count as control characters.
bool IsControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

void AppendEscaped(std::string& line, char c) {
    switch (c) {
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        case '\t':
            line += "\\t";
            break;
        default:
            if (IsControl(c))
                line += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
            else
                line += c;
    }
}

}  // namespace

std::string LogExcerpt::Of(std::string_view text) {
    const std::size_t cut = CutAt(text, kMaxBytes);
    std::string line;
    line.reserve(cut + 32);
    for (const char c : text.substr(0, cut))
        AppendEscaped(line, c);
    if (cut < text.size())
        line += fmt::format("… ({} bytes in all)", text.size());
    return line;
}

std::string LogExcerpt::Escaped(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (const char c : text)
        AppendEscaped(line, c);
    return line;
}

bool LogExcerpt::NeedsEscaping(std::string_view text) {
    return std::any_of(text.begin(), text.end(), IsControl);
}

}  // namespace engine
