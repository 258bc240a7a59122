#pragma once

#include <span>

#include "platform/core/reflect/EnumName.h"

namespace engine {

// The styles of a text or of its characters, as flags with the engine's values: a text's own style with
// those its tags add (<b>, <i>, <u>, <s>).
enum class FontStyles {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    LowerCase = 8,
    UpperCase = 16,
    SmallCaps = 32,
    Strikethrough = 64,
    Superscript = 128,
    Subscript = 256,
    Highlight = 512
};

constexpr FontStyles operator|(FontStyles a, FontStyles b) {
    return static_cast<FontStyles>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr FontStyles operator&(FontStyles a, FontStyles b) {
    return static_cast<FontStyles>(static_cast<int>(a) & static_cast<int>(b));
}

constexpr bool HasStyle(FontStyles styles, FontStyles style) {
    return (styles & style) != FontStyles::Normal;
}

// The names scenes use for a text's style (one style each).
inline constexpr EnumName<FontStyles> kFontStylesNames[] = {
    {FontStyles::Normal, "Normal"},           {FontStyles::Bold, "Bold"},
    {FontStyles::Italic, "Italic"},           {FontStyles::Underline, "Underline"},
    {FontStyles::LowerCase, "LowerCase"},     {FontStyles::UpperCase, "UpperCase"},
    {FontStyles::SmallCaps, "SmallCaps"},     {FontStyles::Strikethrough, "Strikethrough"},
    {FontStyles::Superscript, "Superscript"}, {FontStyles::Subscript, "Subscript"},
    {FontStyles::Highlight, "Highlight"}};
constexpr std::span<const EnumName<FontStyles>> EnumNames(FontStyles) {
    return kFontStylesNames;
}

}  // namespace engine
