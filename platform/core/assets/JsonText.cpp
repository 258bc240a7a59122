/*
 * Measures the depth and number of values of a JSON text in one pass, and parses it only when both
 * are within their limits, so an oversized document is refused before it is built.
 */
#include "platform/core/assets/JsonText.h"

#include <algorithm>

namespace engine {

// For [1,{}] the count starts at 1 and grows with "[", "," and "{" to 4, and the depth reaches 2.
JsonText::Shape JsonText::Measure(std::string_view text) {
    Shape shape;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            shape.depth = std::max(shape.depth, ++depth);
            ++shape.values;
        } else if (c == ']' || c == '}') {
            // Falls below zero on unbalanced text, which the parser then refuses.
            --depth;
        } else if (c == ',') {
            ++shape.values;
        }
    }
    return shape;
}

int JsonText::NestingDepth(std::string_view text) {
    return Measure(text).depth;
}

JsonText::Result JsonText::TryParse(std::string_view text) {
    const Shape shape = Measure(text);
    if (shape.depth > kNestingLimit)
        return {std::nullopt, "nested deeper than " + std::to_string(kNestingLimit) + " levels"};
    if (shape.values > kValueLimit)
        return {std::nullopt, "more than " + std::to_string(kValueLimit) + " values"};
    try {
        return {nlohmann::json::parse(text), {}};
    } catch (const nlohmann::json::exception& error) {
        // Besides syntax errors: a number too large for a double (out_of_range, as for 1e400).
        return {std::nullopt, error.what()};
    }
}

nlohmann::json JsonText::Parse(std::string_view text, std::string_view source) {
    auto result = TryParse(text);
    if (!result.value)
        throw JsonTextError(std::string(source) + ": not valid JSON: " + result.error);
    return std::move(*result.value);
}

}  // namespace engine
