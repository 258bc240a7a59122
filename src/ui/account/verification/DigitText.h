#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brenloch {

// Digits as players type them: the Extended Arabic-Indic (Persian) and the Arabic-Indic digits count as
// the ASCII digits. Texts are UTF-8 and are read by code point.
class DigitText {
public:
    // The ASCII digit for a digit of the two ranges; any other code point unchanged.
    static char32_t NormalizeChar(char32_t c);
    // Without leading and trailing Unicode white space.
    static std::string Trim(std::string_view text);
    // Trimmed, every code point normalised.
    static std::string Normalize(std::string_view text);
    // The normalised text as a whole number of digits only (no sign, no spaces); 0 when it is not one or
    // does not fit 32 bits.
    static std::int32_t ParseInt(std::string_view text);
    // The input validator of code fields: the ASCII digit, or 0 to reject anything that is not a digit.
    static char32_t ValidateChar(const std::string& text, int position, char32_t c);
};

}  // namespace brenloch
