#pragma once

#include "platform/core/math/Vector4.h"
#include "platform/core/reflect/FieldCodec.h"

namespace engine {

// A Vector4 field: {"x", "y", "z", "w"}.
template <>
struct FieldCodec<Vector4> : detail::NamedFloats<Vector4, 4> {
    static constexpr Codec::Members kMembers{
        {{"x", &Vector4::x}, {"y", &Vector4::y}, {"z", &Vector4::z}, {"w", &Vector4::w}}};
    static constexpr const char* kExpected = "a Vector4 {\"x\", \"y\", \"z\", \"w\"}";
};

}  // namespace engine
