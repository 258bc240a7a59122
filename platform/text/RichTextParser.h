#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math/Color.h"
#include "platform/text/FontStyles.h"
#include "platform/text/TextAlignmentOptions.h"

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
//     <align=left> <align=center> <align=right>           the alignment of the lines that start inside,
//     <align=justified> <align=flush> </align>            over the text's own
//     <line-height=30> <line-height=1.5em>                how far below a line the next one starts: in
//     <line-height=50%> </line-height>                    pixels, in ems of the character's size, or of
//                                                         the font's own line height (not nested: the
//                                                         closing tag goes back to the font's)
//     <b> </b> <i> </i> <u> </u> <s> </s>                 bold, italic, underline, strikethrough, added
//                                                         to the text's own style (nested)
//     <noparse> ... </noparse>                            the escape: everything between is shown as typed
//
// Anything else between angle brackets, or an angle bracket with no closing one, is shown as typed.
class RichTextParser {
public:
    // A number with its unit: pixels (none or "px"), "%" or "em"; a sign before it makes it relative.
    struct Length {
        enum class Unit { Pixels, Percent, Em };
        float number = 0.0f;
        Unit unit = Unit::Pixels;
        bool relative = false;
    };

    // What a character is shown with where no tag says otherwise.
    struct Defaults {
        Color color;
        float size = 36.0f;
        FontStyles style = FontStyles::Normal;
    };

    struct Character {
        char32_t character = 0;
        // Index of the character in the source text, in code points.
        int index = 0;
        Color color;
        // The font size the character is shown at.
        float size = 0.0f;
        // Room after the character, in pixels.
        float spacing = 0.0f;
        // The alignment of a line that starts with the character; none for the text's own.
        std::optional<HorizontalAlignmentOptions> align;
        FontStyles style = FontStyles::Normal;
        // How far below the line that ends with the character the next one starts: in pixels, or in
        // percent of the font's line height; none for the font's own.
        std::optional<Length> lineHeight;
    };

    static std::vector<Character> Parse(std::u32string_view text, bool richText, const Defaults& defaults);
    // Parses into `shown` in place, keeping the room it already has.
    static void Parse(std::u32string_view text, bool richText, const Defaults& defaults,
                      std::vector<Character>& shown);

private:
    struct Scope {
        std::vector<Color> colors;
        std::vector<float> sizes;
        std::vector<float> spacings{0.0f};
        std::vector<std::optional<HorizontalAlignmentOptions>> aligns{std::nullopt};
        // Not nested: a closing tag goes back to the font's own.
        std::optional<Length> lineHeight;
        // How deep inside its tags each of the four tag styles is.
        std::array<int, 4> styleDepths{};
        FontStyles baseStyle = FontStyles::Normal;
        std::optional<float> alpha;
        bool noparse = false;

        FontStyles style() const;
    };

    // The length of the tag that starts at `at`, applying it to the scope; nothing when it is no tag.
    static std::optional<std::size_t> ReadTag(std::u32string_view text, std::size_t at, Scope& scope);
    static bool ApplyValueTag(std::u32string_view tag, Scope& scope);
    static std::optional<Color> ParseHexColor(std::u32string_view hex);
    static bool ApplyStyleTag(std::u32string_view tag, Scope& scope);
    static bool ApplyLayoutTag(std::u32string_view tag, Scope& scope);
    static bool ApplyLineHeightTag(std::u32string_view tag, Scope& scope);
    static std::optional<Length> ParseLength(std::u32string_view value);
    static std::optional<float> ParseSize(std::u32string_view value, float around, float base);
    static std::optional<HorizontalAlignmentOptions> ParseAlign(std::u32string_view value);
};

}  // namespace engine
