#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 texts counted in code points, as the text engine and the input fields count positions.
// A byte that does not start a well-formed sequence counts as one code point (U+FFFD).
class Utf8 {
public:
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view codePoints);
    static void Append(std::string& out, char32_t codePoint);
    static std::size_t Length(std::string_view text);
    // The byte where the code point at `position` starts; the text's size for a position at or past its end.
    static std::size_t Offset(std::string_view text, std::size_t position);

private:
    // The code point at `at` and the number of bytes it takes.
    static std::pair<char32_t, std::size_t> Next(std::string_view text, std::size_t at);
};

}  // namespace engine
