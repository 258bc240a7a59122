/*
 * Works on UTF-8 text byte by byte and keeps no state between calls. DecodeAt alone reads
 * multi-byte characters; trimming, lower-casing and counting step through a text by the length it
 * reports, with ASCII mostly handled before it is called. Trimming and cutting return views into
 * the caller's text, which must outlive them, while methods that build text return new strings.
 * Malformed bytes and failed parses are ordinary results, not exceptions.
 */
#include "src/coding/language/TextRules.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace brenloch {
namespace {

// Stands for bytes DecodeAt cannot accept. A genuine U+FFFD in the text gives the same value but
// with length 3, so the length tells the two apart.
constexpr char32_t ReplacementCharacter = 0xFFFD;
// Indentation stops counting here, far beyond any real line, so that block levels never overflow.
constexpr int MaxIndent = std::numeric_limits<int>::max() / 2;

bool IsAsciiWhiteSpace(unsigned char byte) {
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

unsigned char AsciiLower(unsigned char byte) {
    return byte >= 'A' && byte <= 'Z' ? byte + 32 : byte;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The white space an integer or number text may carry around it.
bool IsNumberPadding(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimNumberPadding(std::string_view text) {
    while (!text.empty() && IsNumberPadding(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsNumberPadding(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// std::from_chars reads a minus but not a plus, so one leading plus is removed first. A lone "+"
// and "+-5" keep theirs, and the parser then rejects them.
std::string_view DropPlusSign(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    return text;
}

// Maps a capital by the layout of its block: an offset of 32 or 80, or the next code point where
// the two cases alternate. Each mapping keeps the UTF-8 length, which EqualsIgnoringCase relies
// on.
char32_t LowerCodePoint(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
        (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F)) {
        return c + 32;
    }
    if (c >= 0x400 && c <= 0x40F) {
        return c + 80;
    }
    if (c == 0x178) {
        return 0xFF;
    }
    // Parity decides which of a pair is the capital, and it flips between these ranges: U+0100
    // becomes U+0101, while U+0139 becomes U+013A.
    bool evenCapital = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    bool oddCapital = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((evenCapital && c % 2 == 0) || (oddCapital && c % 2 == 1)) {
        return c + 1;
    }
    return c;
}

}  // namespace

// The zero-width characters U+200B and U+FEFF are not in the set, so a trim leaves them in place.
bool TextRules::IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Needs offset to be inside the text. The length starts at 1 and is raised only once every check
// has passed, so a caller stepping by it moves past a bad byte and tries again at the next. For C3
// 89 the lead gives 3, and (3 << 6) | 9 is U+00C9 with length 2.
char32_t TextRules::DecodeAt(std::string_view text, std::size_t offset, std::size_t& length) {
    auto lead = static_cast<unsigned char>(text[offset]);
    length = 1;
    if (lead < 0x80) {
        return lead;
    }
    // A stray continuation byte (80 to BF) gets 0 and is refused below, as are leads above F4 and
    // characters cut short by the end of the text.
    std::size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (expected == 0 || lead > 0xF4 || offset + expected > text.size()) {
        return ReplacementCharacter;
    }
    char32_t value = lead & (0x7F >> expected);
    for (std::size_t i = 1; i < expected; ++i) {
        auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!IsContinuation(byte)) {
            return ReplacementCharacter;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    // Indexed by sequence length. A value below its entry was written in more bytes than it needs,
    // such as C0 80 for zero.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[expected] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return ReplacementCharacter;
    }
    length = expected;
    return value;
}

// The lead byte's high bits announce the length and each later byte carries six bits, so U+20AC
// becomes E2 82 AC.
void TextRules::AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::u32string TextRules::ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); i += length) {
        codePoints += DecodeAt(text, i, length);
    }
    return codePoints;
}

std::size_t TextRules::CodePointCount(std::string_view text) {
    std::size_t count = 0;
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); i += length, ++count) {
        DecodeAt(text, i, length);
    }
    return count;
}

std::string_view TextRules::TrimEdges(std::string_view text) {
    std::size_t start = 0;
    std::size_t length = 0;
    while (start < text.size()) {
        auto byte = static_cast<unsigned char>(text[start]);
        bool white = byte < 0x80 ? IsAsciiWhiteSpace(byte) : IsWhiteSpace(DecodeAt(text, start, length));
        if (!white) {
            break;
        }
        start += byte < 0x80 ? 1 : length;
    }
    std::size_t end = text.size();
    while (end > start) {
        auto byte = static_cast<unsigned char>(text[end - 1]);
        if (byte < 0x80) {
            if (!IsAsciiWhiteSpace(byte)) {
                break;
            }
            --end;
            continue;
        }
        // A character can only be decoded from its lead byte, so this steps back over at most
        // three continuation bytes, without passing start.
        std::size_t characterStart = end - 1;
        while (characterStart > start && end - characterStart < 4 &&
               IsContinuation(static_cast<unsigned char>(text[characterStart]))) {
            --characterStart;
        }
        char32_t last = DecodeAt(text, characterStart, length);
        // If the decoded character does not end exactly at end, the tail is malformed and counts
        // as visible, so trimming stops.
        if (characterStart + length != end || !IsWhiteSpace(last)) {
            break;
        }
        end = characterStart;
    }
    return text.substr(start, end - start);
}

std::string TextRules::ToLower(std::string_view text) {
    std::string lower;
    lower.reserve(text.size());
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); i += length) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            lower += static_cast<char>(AsciiLower(byte));
            length = 1;
            continue;
        }
        char32_t codePoint = DecodeAt(text, i, length);
        char32_t mapped = LowerCodePoint(codePoint);
        // Unchanged characters are copied from the source, so an invalid byte stays as it was and
        // is not written out as the three bytes of U+FFFD.
        if (mapped == codePoint) {
            lower.append(text.substr(i, length));
        } else {
            AppendUtf8(lower, mapped);
        }
    }
    return lower;
}

// Lower-casing keeps every character's byte length, so texts of different lengths never match.
bool TextRules::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto left = static_cast<unsigned char>(a[i]);
        auto right = static_cast<unsigned char>(b[i]);
        // Everything before i was ASCII on both sides, so i starts a character in both texts and
        // the rest can be lower-cased on its own.
        if (left >= 0x80 || right >= 0x80) {
            return ToLower(a.substr(i)) == ToLower(b.substr(i));
        }
        if (AsciiLower(left) != AsciiLower(right)) {
            return false;
        }
    }
    return true;
}

bool TextRules::StartsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix) {
    return EqualsIgnoringCase(text.substr(0, lowerPrefix.size()), lowerPrefix);
}

// Gives one piece more than there are separators: "a,,b" cut at commas gives "a", an empty piece
// and "b", and an empty text gives one empty piece.
std::vector<std::string_view> TextRules::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t found = text.find(separator); found != std::string_view::npos;
         found = text.find(separator, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

TextRules::Cut TextRules::CutAtFirst(std::string_view text, std::string_view separators) {
    // The separators are a few characters: compared directly rather than searched for at every character.
    auto separates = [separators](char c) {
        return std::find(separators.begin(), separators.end(), c) != separators.end();
    };
    auto found = std::find_if(text.begin(), text.end(), separates);
    if (found == text.end()) {
        // None means that no separator was found; a separator at the very end gives an empty
        // second piece instead.
        return {text, std::nullopt};
    }
    const auto at = static_cast<std::size_t>(found - text.begin());
    return {text.substr(0, at), text.substr(at + 1)};
}

bool TextRules::ParsesAsInt32(std::string_view text) {
    std::string_view digits = DropPlusSign(TrimNumberPadding(text));
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops without an error at the first character it cannot use, so the end is
    // checked too: "12a" reads as 12 but leaves the "a". 2147483648 fails as out of range.
    return !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
}

std::optional<double> TextRules::ParseDouble(std::string_view text) {
    std::string_view number = DropPlusSign(TrimNumberPadding(text));
    // from_chars would also read "inf" and "nan"; a number here is digits, a point and an exponent.
    if (number.empty() || number.find_first_not_of("0123456789.eE+-") != std::string_view::npos) {
        return std::nullopt;
    }
    double value = 0;
    auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    // "1e" and "1.2.3" pass the character test but leave characters unread, and "1e999" is out of
    // range; all three give none.
    if (error != std::errc() || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

int TextRules::CountIndent(std::string_view line) {
    int width = 0;
    for (char c : line) {
        if (c == ' ') {
            width += 1;
        } else if (c == '\t') {
            width += 4;
        } else {
            break;
        }
        if (width >= MaxIndent) {
            break;
        }
    }
    return width;
}

std::string TextRules::FormatWith(std::string_view format, std::string_view value) {
    std::string text(format);
    std::size_t slot = text.find("{}");
    if (slot != std::string::npos) {
        text.replace(slot, 2, value);
    }
    return text;
}

std::string TextRules::Concat(std::initializer_list<std::string_view> pieces) {
    std::string joined;
    for (std::string_view piece : pieces) {
        joined += piece;
    }
    return joined;
}

std::string TextRules::Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            joined += separator;
        }
        joined += pieces[i];
    }
    return joined;
}

// Built anew rather than replaced in place, so that a text of many matches costs no more than its length.
std::string TextRules::ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty text would be found at every position without moving copied forward, and the loop
    // below would not end.
    if (from.empty())
        return text;
    std::size_t at = text.find(from);
    if (at == std::string::npos)
        return text;
    std::string replaced;
    std::size_t copied = 0;
    // Each search resumes after the last match in the source, so inserted text is not searched
    // again: "aaa" with "aa" replaced by "b" gives "ba".
    for (; at != std::string::npos; at = text.find(from, copied)) {
        replaced.append(text, copied, at - copied).append(to);
        copied = at + from.size();
    }
    return replaced.append(text, copied);
}

}  // namespace brenloch
