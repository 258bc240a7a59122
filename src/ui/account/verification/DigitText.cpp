/*
 * Turns typed digits into ASCII ones and reads numbers from them. Text is decoded to code points,
 * trimmed, mapped digit by digit and encoded again, and ParseInt works on that result.
 * ValidateChar applies the same mapping to a single typed character, so both paths accept the same
 * digits.
 */
#include "src/ui/account/verification/DigitText.h"

#include <algorithm>
#include <charconv>

#include "platform/text/Utf8.h"

namespace brenloch {
namespace {

constexpr char32_t kExtendedArabicIndicZero = 0x06F0;
constexpr char32_t kArabicIndicZero = 0x0660;

bool IsUnicodeWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool IsAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

}  // namespace

char32_t DigitText::NormalizeChar(char32_t c) {
    if (c >= kExtendedArabicIndicZero && c <= kExtendedArabicIndicZero + 9)
        return U'0' + (c - kExtendedArabicIndicZero);
    // For example, U+0665 lies 5 past the zero of its range and becomes U'5'.
    if (c >= kArabicIndicZero && c <= kArabicIndicZero + 9)
        return U'0' + (c - kArabicIndicZero);
    return c;
}

std::string DigitText::Trim(std::string_view text) {
    const std::u32string codePoints = engine::Utf8::Decode(text);
    const auto first = std::ranges::find_if_not(codePoints, IsUnicodeWhiteSpace);
    const auto last = std::find_if_not(codePoints.rbegin(), codePoints.rend(), IsUnicodeWhiteSpace).base();
    // In text of white space only, first is the end and last the beginning, so the test fails and
    // the result is empty.
    return first < last ? engine::Utf8::Encode(std::u32string(first, last)) : std::string();
}

std::string DigitText::Normalize(std::string_view text) {
    std::u32string codePoints = engine::Utf8::Decode(Trim(text));
    std::ranges::transform(codePoints, codePoints.begin(), NormalizeChar);
    return engine::Utf8::Encode(codePoints);
}

std::int32_t DigitText::ParseInt(std::string_view text) {
    const std::string digits = Normalize(text);
    // from_chars alone would accept a leading minus, and would read 12 from "12x" and report
    // success.
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return IsAsciiDigit(c); }))
        return 0;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // 2147483648 passes the digit test, but from_chars reports it as out of range, so the result
    // is 0.
    return error == std::errc{} && end == digits.data() + digits.size() ? value : 0;
}

char32_t DigitText::ValidateChar(const std::string&, int, char32_t c) {
    const char32_t digit = NormalizeChar(c);
    return IsAsciiDigit(digit) ? digit : 0;
}

}  // namespace brenloch
