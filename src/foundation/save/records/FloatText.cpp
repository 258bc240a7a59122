#include "src/foundation/save/records/FloatText.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace brenloch {
namespace {

// The number of decimal digits of a positive value: log10 from log2, then one compare to correct it.
int FloatDigitCount(std::uint32_t value) {
    static constexpr std::uint32_t kPowersOfTen[] = {1,      10,      100,      1000,      10000,
                                                     100000, 1000000, 10000000, 100000000, 1000000000};
    const int lowerBound = (std::bit_width(value) * 1233) >> 12;
    return lowerBound + (value >= kPowersOfTen[lowerBound] ? 1 : 0);
}

// The shortest digits as an integer and the power of ten they are scaled by, without trailing zeros.
struct ShortestFloatDigits {
    std::uint32_t digits;
    int exponent;
};

// The library's own shortest-digits step of its float formatting; it has no public call that gives the
// digits alone, and its formatted texts choose between the notations by another rule.
ShortestFloatDigits ShortestFloatDigitsOf(float magnitude) {
    const auto decimal = fmt::detail::dragonbox::to_decimal(magnitude);
    return {decimal.significand, decimal.exponent};
}

char* WriteFloatDigits(std::uint32_t digits, char* out) {
    return std::to_chars(out, out + 10, digits).ptr;
}

// d.ddde-XX, the exponent with two digits at least.
char* WriteFloatExponentForm(ShortestFloatDigits shortest, int digitCount, int exponent, char* out) {
    char* end = WriteFloatDigits(shortest.digits, out + 1);
    out[0] = out[1];
    if (digitCount > 1) {
        out[1] = '.';
    } else {
        end = out + 1;
    }
    *end++ = 'e';
    *end++ = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) {
        *end++ = '0';
    }
    return std::to_chars(end, end + 3, magnitude).ptr;
}

// ddd.ddd or 0.000ddd, for a value with digits after the point. Written right to left, digit by digit:
// there are nine digits at most.
char* WriteFloatFractionForm(ShortestFloatDigits shortest, int digitCount, int exponent, char* out) {
    const int wholeDigits = std::max(exponent + 1, 0);
    const int fractionDigits = digitCount - wholeDigits;
    const int leadingZeros = std::max(-exponent - 1, 0);  // after the point, before the digits
    char* const end = out + std::max(wholeDigits, 1) + 1 + leadingZeros + fractionDigits;
    char* at = end;
    std::uint32_t rest = shortest.digits;
    const auto putDigits = [&at, &rest](int count) {
        for (int i = 0; i < count; ++i, rest /= 10) {
            *--at = static_cast<char>('0' + rest % 10);
        }
    };
    putDigits(fractionDigits);
    at -= leadingZeros;
    std::fill_n(at, leadingZeros, '0');
    *--at = '.';
    if (wholeDigits == 0) {
        *--at = '0';
    }
    putDigits(wholeDigits);
    return end;
}

}  // namespace

char* FloatText::Write(float value, char* out) {
    if (std::signbit(value)) {
        *out++ = '-';
        value = -value;
    }
    if (value == 0.0f) {
        *out = '0';
        return out + 1;
    }
    const ShortestFloatDigits shortest = ShortestFloatDigitsOf(value);
    const int digitCount = FloatDigitCount(shortest.digits);
    const int exponent = shortest.exponent + digitCount - 1;  // of the first digit
    // The exponent of a float has two digits: "e+XX".
    const int exponentLength = digitCount + (digitCount > 1 ? 1 : 0) + 4;
    if (shortest.exponent >= 0) {
        const int fixedLength = digitCount + shortest.exponent;
        if (fixedLength > exponentLength) {
            return WriteFloatExponentForm(shortest, digitCount, exponent, out);
        }
        // A whole number is written as the exact integer the float holds.
        return std::to_chars(out, out + kLongest, static_cast<std::uint64_t>(value)).ptr;
    }
    const int fixedLength = exponent >= 0 ? digitCount + 1 : digitCount + 1 - exponent;
    if (fixedLength > exponentLength) {
        return WriteFloatExponentForm(shortest, digitCount, exponent, out);
    }
    return WriteFloatFractionForm(shortest, digitCount, exponent, out);
}

}  // namespace brenloch
