/*
 * Turns a JSON token into a bool by its type. Numbers are compared with zero, while strings are
 * trimmed, matched against the two words and only then parsed as an integer. Null, arrays, objects
 * and unreadable texts give false rather than an error.
 */
#include "src/foundation/save/records/LooseBoolConverter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace brenloch {
namespace {

std::string_view TrimWhiteSpace(std::string_view text) {
    // The cast is needed because isspace is undefined for the negative values a plain char may
    // hold.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Comparing with both ends given also compares lengths, so "truex" does not match "true".
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool ReadText(std::string_view text) {
    const std::string_view trimmed = TrimWhiteSpace(text);
    if (EqualsIgnoringCase(trimmed, "true")) {
        return true;
    }
    if (EqualsIgnoringCase(trimmed, "false")) {
        return false;
    }
    // An integer text may carry a sign and surrounding white space, nothing else.
    std::string_view digits = trimmed;
    // from_chars accepts a leading minus but no plus, so "+1" is parsed as "1".
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Parsing "1.5" stops at the point, before the end, so the text reads as false; an empty text
    // or a number beyond 64 bits sets the error and does too.
    const bool wholeTextIsInteger = error == std::errc{} && end == digits.data() + digits.size();
    return wholeTextIsInteger && number != 0;
}

}  // namespace

bool LooseBoolConverter::Read(const nlohmann::ordered_json& token) {
    switch (token.type()) {
        case nlohmann::ordered_json::value_t::boolean:
            return token.get<bool>();
        case nlohmann::ordered_json::value_t::number_integer:
            return token.get<std::int64_t>() != 0;
        case nlohmann::ordered_json::value_t::number_unsigned:
            return token.get<std::uint64_t>() != 0;
        case nlohmann::ordered_json::value_t::number_float: {
            const double value = token.get<double>();
            // NaN counts as true; negative zero equals zero and is false.
            return std::isnan(value) || value != 0.0;
        }
        case nlohmann::ordered_json::value_t::string:
            return ReadText(token.get_ref<const std::string&>());
        default:
            return false;
    }
}

}  // namespace brenloch
