#pragma once

#include <span>

#include "platform/core/reflect/EnumName.h"

namespace engine {

// What a text does with what does not fit its rectangle, with the engine's values:
// Overflow and ScrollRect lay every line out, past the edges; Masking lays every line out and is drawn
// cut at the rectangle; Truncate ends the text before the first line that reaches below the rectangle or
// the first character that reaches past its right edge; Ellipsis ends it there too, with an ellipsis
// (U+2026) in place of the last characters that leave it no room; Page shows the lines of the page
// pageToDisplay (pages as high as the rectangle); Linked, with no linked text to go on in, truncates.
enum class TextOverflowModes {
    Overflow = 0,
    Ellipsis = 1,
    Masking = 2,
    Truncate = 3,
    ScrollRect = 4,
    Page = 5,
    Linked = 6
};

inline constexpr EnumName<TextOverflowModes> kTextOverflowModesNames[] = {
    {TextOverflowModes::Overflow, "Overflow"},     {TextOverflowModes::Ellipsis, "Ellipsis"},
    {TextOverflowModes::Masking, "Masking"},       {TextOverflowModes::Truncate, "Truncate"},
    {TextOverflowModes::ScrollRect, "ScrollRect"}, {TextOverflowModes::Page, "Page"},
    {TextOverflowModes::Linked, "Linked"}};
constexpr std::span<const EnumName<TextOverflowModes>> EnumNames(TextOverflowModes) {
    return kTextOverflowModesNames;
}

}  // namespace engine
