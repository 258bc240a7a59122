#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brenloch {

// Text handling shared by the checkers and the evaluator. Everything here follows fixed, invariant
// rules: nothing depends on the machine's locale.
class TextRules {
public:
    // A text cut at the first of some separator characters into at most two pieces.
    struct Cut {
        std::string_view first;
        std::optional<std::string_view> second;
    };

    // Unicode white space (the characters a trim removes).
    static bool IsWhiteSpace(char32_t codePoint);
    static std::string_view Trim(std::string_view text) {
        // Most lines start and end with a visible ASCII character: nothing to trim.
        auto visible = [](char c) { return c > ' ' && c < '\x7F'; };
        return !text.empty() && visible(text.front()) && visible(text.back()) ? text : TrimEdges(text);
    }
    static bool IsBlank(std::string_view text) { return Trim(text).empty(); }
    // Lower case by fixed rules: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic capitals.
    static std::string ToLower(std::string_view text);
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b);
    // Whether the lower-cased text begins with the (lower-case) prefix.
    static bool StartsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix);
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    static Cut CutAtFirst(std::string_view text, std::string_view separators);
    // The first piece of the text cut at every space.
    static std::string_view FirstWord(std::string_view text) { return CutAtFirst(text, " ").first; }
    // As starts_with, with the first characters compared before the rest: most texts differ there and
    // are turned away without a call to compare memory.
    static bool StartsWith(std::string_view text, std::string_view prefix) {
        return prefix.empty() ||
               (!text.empty() && text.front() == prefix.front() && text.starts_with(prefix));
    }
    static bool Contains(std::string_view text, std::string_view part) {
        return text.find(part) != std::string_view::npos;
    }
    // Optional surrounding white space, an optional sign and decimal digits within 32 bits.
    static bool ParsesAsInt32(std::string_view text);
    // Optional surrounding white space, an optional sign, digits with a decimal point and an exponent.
    static std::optional<double> ParseDouble(std::string_view text);
    // Indentation width of a raw line: a space counts 1, a tab 4, up to the first other character.
    static int CountIndent(std::string_view line);
    // The format with its first "{}" replaced by the value.
    static std::string FormatWith(std::string_view format, std::string_view value);
    static std::string Concat(std::initializer_list<std::string_view> pieces);
    static std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
    // Every occurrence of `from`, left to right, replaced by `to` (exact, case-sensitive).
    static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

    static std::string_view TrimEdges(std::string_view text);
    // Decodes the UTF-8 character at `offset`; an invalid byte decodes as U+FFFD of length 1.
    static char32_t DecodeAt(std::string_view text, std::size_t offset, std::size_t& length);
    static void AppendUtf8(std::string& out, char32_t codePoint);
    static std::u32string ToCodePoints(std::string_view text);
    // How many code points ToCodePoints would give, without building them.
    static std::size_t CodePointCount(std::string_view text);
};

}  // namespace brenloch
