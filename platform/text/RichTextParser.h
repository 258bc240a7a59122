#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math/Color.h"

namespace engine {

// Turns a text into the characters it shows. With rich text on, these tags are markup, not characters:
//
//     <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>    colour (nested colours come back in order)
//     <alpha=#AA>                                         opacity of the characters after it, over the
//                                                         colour's own
//     <size=24> <size=150%> <size=+4> <size=-4> </size>   font size: in pixels, of the text's size, or
//                                                         more or less than the size around (nested)
//     <cspace=2> <cspace=0.1em> </cspace>                 room after each character: in pixels, or in ems
//                                                         of the character's size
//     <align=left> <align=center> <align=right> </align>  the alignment of the lines that start inside
//     <b> </b> <i> </i> <u> </u> <s> </s>                 styles (no effect on the metrics)
//     <noparse> ... </noparse>                            the escape: everything between is shown as typed
//
// Anything else between angle brackets, or an angle bracket with no closing one, is shown as typed.
class RichTextParser {
public:
    enum class Align { Left, Center, Right };

    struct Character {
        char32_t character = 0;
        // Index of the character in the source text, in code points.
        int index = 0;
        Color color;
        // The font size the character is shown at.
        float size = 0.0f;
        // Room after the character, in pixels.
        float spacing = 0.0f;
        Align align = Align::Left;
    };

    static std::vector<Character> Parse(std::u32string_view text, bool richText, const Color& baseColor,
                                        float baseSize);
    // Parses into `shown` in place, keeping the room it already has.
    static void Parse(std::u32string_view text, bool richText, const Color& baseColor, float baseSize,
                      std::vector<Character>& shown);

private:
    struct Scope {
        std::vector<Color> colors;
        std::vector<float> sizes;
        std::vector<float> spacings{0.0f};
        std::vector<Align> aligns{Align::Left};
        std::optional<float> alpha;
        bool noparse = false;
    };
    // A number with its unit: pixels (none or "px"), "%" or "em"; a sign before it makes it relative.
    struct Length {
        enum class Unit { Pixels, Percent, Em };
        float number = 0.0f;
        Unit unit = Unit::Pixels;
        bool relative = false;
    };

    // The length of the tag that starts at `at`, applying it to the scope; nothing when it is no tag.
    static std::optional<std::size_t> ReadTag(std::u32string_view text, std::size_t at, Scope& scope);
    static bool ApplyValueTag(std::u32string_view tag, Scope& scope);
    static std::optional<Color> ParseHexColor(std::u32string_view hex);
    static bool ApplyLayoutTag(std::u32string_view tag, Scope& scope);
    static std::optional<Length> ParseLength(std::u32string_view value);
    static std::optional<float> ParseSize(std::u32string_view value, float around, float base);
    static std::optional<Align> ParseAlign(std::u32string_view value);
};

}  // namespace engine
