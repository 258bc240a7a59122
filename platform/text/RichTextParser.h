#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math/Color.h"

namespace engine {

// Turns a text into the characters it shows. With rich text on, these tags are markup, not characters:
//
//     <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>    colour (nested colours come back in order)
//     <b> </b> <i> </i> <u> </u>                          styles (no effect on the metrics)
//     <noparse> ... </noparse>                            the escape: everything between is shown as typed
//
// Anything else between angle brackets, or an angle bracket with no closing one, is shown as typed.
class RichTextParser {
public:
    struct Character {
        char32_t character = 0;
        // Index of the character in the source text, in code points.
        int index = 0;
        Color color;
    };

    static std::vector<Character> Parse(std::u32string_view text, bool richText, const Color& baseColor);

private:
    // The length of the tag that starts at `at`, applying it to the colours; nothing when it is no tag.
    static std::optional<std::size_t> ReadTag(std::u32string_view text, std::size_t at,
                                              std::vector<Color>& colors, bool& noparse);
    static std::optional<Color> ParseHexColor(std::u32string_view hex);
};

}  // namespace engine
