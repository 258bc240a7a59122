#include "platform/core/assets/JsonText.h"

#include <algorithm>

namespace engine {

int JsonText::NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

JsonText::Result JsonText::TryParse(std::string_view text) {
    if (NestingDepth(text) > kNestingLimit)
        return {std::nullopt, "nested deeper than " + std::to_string(kNestingLimit) + " levels"};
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
