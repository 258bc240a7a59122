/*
 * Defines the alignment values of a text and the means to split and name them. A combined value is
 * the sum of one horizontal flag, in the low byte, and one vertical flag, in the second byte, so
 * the two halves can be masked out without a table. The names array pairs each combined value with
 * its text for code that looks enum names up.
 */
#pragma once

#include <span>

#include "platform/core/reflect/EnumName.h"

namespace engine {

// Where a text's lines sit in its rectangle, across and down, with the engine's values.
enum class HorizontalAlignmentOptions {
    // Horizontal flags must stay below 256, or HorizontalPart would lose them and VerticalPart
    // would pick them up.
    Left = 1,
    Center = 2,
    Right = 4,
    Justified = 8,
    Flush = 16,
    Geometry = 32
};
enum class VerticalAlignmentOptions {
    // Vertical flags occupy bits 8 to 13, inside the 0xFF00 mask of VerticalPart.
    Top = 256,
    Middle = 512,
    Bottom = 1024,
    Baseline = 2048,
    Geometry = 4096,
    Capline = 8192
};

// The two together: a horizontal value plus a vertical one.
enum class TextAlignmentOptions {
    // Names without a horizontal word are centred: Top is 256 + 2 = 258.
    TopLeft = 257,
    Top = 258,
    TopRight = 260,
    TopJustified = 264,
    TopFlush = 272,
    TopGeoAligned = 288,
    // Names without a vertical word sit in the middle: Left is 512 + 1 = 513.
    Left = 513,
    Center = 514,
    Right = 516,
    Justified = 520,
    Flush = 528,
    CenterGeoAligned = 544,
    BottomLeft = 1025,
    Bottom = 1026,
    BottomRight = 1028,
    BottomJustified = 1032,
    BottomFlush = 1040,
    BottomGeoAligned = 1056,
    BaselineLeft = 2049,
    Baseline = 2050,
    BaselineRight = 2052,
    BaselineJustified = 2056,
    BaselineFlush = 2064,
    BaselineGeoAligned = 2080,
    // The Midline values carry the vertical Geometry flag, not Middle: 4096 + 1 = 4097.
    MidlineLeft = 4097,
    Midline = 4098,
    MidlineRight = 4100,
    MidlineJustified = 4104,
    MidlineFlush = 4112,
    MidlineGeoAligned = 4128,
    CaplineLeft = 8193,
    Capline = 8194,
    CaplineRight = 8196,
    CaplineJustified = 8200,
    CaplineFlush = 8208,
    CaplineGeoAligned = 8224
};

// Masks out the low byte: Justified, 520, gives 520 & 0xFF = 8, the horizontal Justified.
constexpr HorizontalAlignmentOptions HorizontalPart(TextAlignmentOptions alignment) {
    return static_cast<HorizontalAlignmentOptions>(static_cast<int>(alignment) & 0xFF);
}

// Masks out the second byte: Justified, 520, gives 512, which is Middle.
constexpr VerticalAlignmentOptions VerticalPart(TextAlignmentOptions alignment) {
    return static_cast<VerticalAlignmentOptions>(static_cast<int>(alignment) & 0xFF00);
}

// A value added to the enum needs an entry here too, or EnumNames will not list it.
inline constexpr EnumName<TextAlignmentOptions> kTextAlignmentOptionsNames[] = {
    {TextAlignmentOptions::TopLeft, "TopLeft"},
    {TextAlignmentOptions::Top, "Top"},
    {TextAlignmentOptions::TopRight, "TopRight"},
    {TextAlignmentOptions::TopJustified, "TopJustified"},
    {TextAlignmentOptions::TopFlush, "TopFlush"},
    {TextAlignmentOptions::TopGeoAligned, "TopGeoAligned"},
    {TextAlignmentOptions::Left, "Left"},
    {TextAlignmentOptions::Center, "Center"},
    {TextAlignmentOptions::Right, "Right"},
    {TextAlignmentOptions::Justified, "Justified"},
    {TextAlignmentOptions::Flush, "Flush"},
    {TextAlignmentOptions::CenterGeoAligned, "CenterGeoAligned"},
    {TextAlignmentOptions::BottomLeft, "BottomLeft"},
    {TextAlignmentOptions::Bottom, "Bottom"},
    {TextAlignmentOptions::BottomRight, "BottomRight"},
    {TextAlignmentOptions::BottomJustified, "BottomJustified"},
    {TextAlignmentOptions::BottomFlush, "BottomFlush"},
    {TextAlignmentOptions::BottomGeoAligned, "BottomGeoAligned"},
    {TextAlignmentOptions::BaselineLeft, "BaselineLeft"},
    {TextAlignmentOptions::Baseline, "Baseline"},
    {TextAlignmentOptions::BaselineRight, "BaselineRight"},
    {TextAlignmentOptions::BaselineJustified, "BaselineJustified"},
    {TextAlignmentOptions::BaselineFlush, "BaselineFlush"},
    {TextAlignmentOptions::BaselineGeoAligned, "BaselineGeoAligned"},
    {TextAlignmentOptions::MidlineLeft, "MidlineLeft"},
    {TextAlignmentOptions::Midline, "Midline"},
    {TextAlignmentOptions::MidlineRight, "MidlineRight"},
    {TextAlignmentOptions::MidlineJustified, "MidlineJustified"},
    {TextAlignmentOptions::MidlineFlush, "MidlineFlush"},
    {TextAlignmentOptions::MidlineGeoAligned, "MidlineGeoAligned"},
    {TextAlignmentOptions::CaplineLeft, "CaplineLeft"},
    {TextAlignmentOptions::Capline, "Capline"},
    {TextAlignmentOptions::CaplineRight, "CaplineRight"},
    {TextAlignmentOptions::CaplineJustified, "CaplineJustified"},
    {TextAlignmentOptions::CaplineFlush, "CaplineFlush"},
    {TextAlignmentOptions::CaplineGeoAligned, "CaplineGeoAligned"}};
// The unnamed argument serves only to pick the overload by enum type. The span points at a
// constant with static storage, so it may be kept.
constexpr std::span<const EnumName<TextAlignmentOptions>> EnumNames(TextAlignmentOptions) {
    return kTextAlignmentOptionsNames;
}

}  // namespace engine
