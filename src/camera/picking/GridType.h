#pragma once

#include <span>

#include "platform/core/reflect/EnumName.h"

namespace brenloch {

// The picking grid: square, or turned by 45 degrees.
enum class GridType { Square = 0, Diagonal = 1 };

inline constexpr engine::EnumName<GridType> kGridTypeNames[] = {{GridType::Square, "Square"},
                                                                {GridType::Diagonal, "Diagonal"}};
constexpr std::span<const engine::EnumName<GridType>> EnumNames(GridType) {
    return kGridTypeNames;
}

}  // namespace brenloch
