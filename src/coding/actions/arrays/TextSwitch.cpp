/*
 * Walks an array in order and returns the first text that equals a given value.
 */
#include "src/coding/actions/arrays/TextSwitch.h"

#include "src/coding/actions/ArrayValues.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

std::optional<std::string> TextSwitch::FirstEqual(const engine::FsmArray& texts, const std::string& value,
                                                  bool caseSensitive) {
    for (const engine::FsmValue& element : texts.Values()) {
        const std::optional<std::string> text = ArrayValues::TextOf(element);
        // Testing text first keeps a non-text element from being dereferenced; an element holding
        // an empty text can still match an empty value.
        if (text && (caseSensitive ? *text == value : TextRules::EqualsIgnoringCase(*text, value)))
            return text;
    }
    return std::nullopt;
}

}  // namespace brenloch
