/*
 * Pairs each primitive mesh with a number and a name; the numbers also index the table in
 * PrimitiveMeshes::Get, so both must change together.
 */
#pragma once

#include <span>

#include "platform/core/reflect/EnumName.h"

namespace engine {

// The engine's built-in meshes, with its numeric values.
enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

inline constexpr EnumName<PrimitiveType> kPrimitiveTypeNames[] = {
    {PrimitiveType::Sphere, "Sphere"},     {PrimitiveType::Capsule, "Capsule"},
    {PrimitiveType::Cylinder, "Cylinder"}, {PrimitiveType::Cube, "Cube"},
    {PrimitiveType::Plane, "Plane"},       {PrimitiveType::Quad, "Quad"}};
// The unnamed argument only selects the overload for this enum.
constexpr std::span<const EnumName<PrimitiveType>> EnumNames(PrimitiveType) {
    return kPrimitiveTypeNames;
}

}  // namespace engine
