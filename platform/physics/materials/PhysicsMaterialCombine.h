#pragma once

#include <span>

#include "platform/core/reflect/EnumName.h"

namespace engine {

// How the friction or the bounciness of two touching colliders makes the one of their contact. When the
// two colliders ask for different modes the later one in this list wins (Maximum over all the others).
enum class PhysicsMaterialCombine { Average, Minimum, Multiply, Maximum };

inline constexpr EnumName<PhysicsMaterialCombine> kPhysicsMaterialCombineNames[] = {
    {PhysicsMaterialCombine::Average, "Average"},
    {PhysicsMaterialCombine::Minimum, "Minimum"},
    {PhysicsMaterialCombine::Multiply, "Multiply"},
    {PhysicsMaterialCombine::Maximum, "Maximum"}};
constexpr std::span<const EnumName<PhysicsMaterialCombine>> EnumNames(PhysicsMaterialCombine) {
    return kPhysicsMaterialCombineNames;
}

// The value of a contact between surfaces of values `a` and `b` that combine as `modeA` and `modeB`.
constexpr float CombineSurfaceValues(float a, PhysicsMaterialCombine modeA, float b,
                                     PhysicsMaterialCombine modeB) {
    switch (modeA > modeB ? modeA : modeB) {
        case PhysicsMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicsMaterialCombine::Minimum:
            return a < b ? a : b;
        case PhysicsMaterialCombine::Multiply:
            return a * b;
        case PhysicsMaterialCombine::Maximum:
            return a > b ? a : b;
    }
    return (a + b) * 0.5f;
}

}  // namespace engine
