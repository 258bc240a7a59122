#pragma once

#include <span>

#include "platform/core/reflect/EnumName.h"

namespace brenloch {

// How a perspective touch camera zooms: by its field of view, or by moving along its view direction.
enum class PerspectiveZoomStyle { FieldOfView, Translation };

inline constexpr engine::EnumName<PerspectiveZoomStyle> kPerspectiveZoomStyleNames[] = {
    {PerspectiveZoomStyle::FieldOfView, "FieldOfView"}, {PerspectiveZoomStyle::Translation, "Translation"}};
constexpr std::span<const engine::EnumName<PerspectiveZoomStyle>> EnumNames(PerspectiveZoomStyle) {
    return kPerspectiveZoomStyleNames;
}

}  // namespace brenloch
