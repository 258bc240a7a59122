/*
 * Pairs each text anchor with its name and offers the table through an EnumNames overload.
 */
#pragma once

#include <span>

#include "platform/core/reflect/EnumName.h"
#include "platform/ui/canvas/Text.h"

namespace engine {

// The names scenes use for text-anchor values.
inline constexpr EnumName<TextAnchor> kTextAnchorNames[] = {
    {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
    {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
    {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
    {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
    {TextAnchor::LowerRight, "LowerRight"}};
// The argument's type alone selects this overload and its value is ignored. A new anchor needs an
// entry in the table above.
constexpr std::span<const EnumName<TextAnchor>> EnumNames(TextAnchor) {
    return kTextAnchorNames;
}

}  // namespace engine
