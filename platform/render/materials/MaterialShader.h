#pragma once

#include <span>
#include <string_view>

#include "platform/core/reflect/EnumName.h"

namespace engine {

// The shader a material draws with: lit by the scene's lights; unlit (its colour and texture as they
// are, from both sides); lit and blended over what is behind by its opacity, drawn after the opaque
// ones; or a water surface showing its reflection texture ("_ReflectionTex") where it stands on the
// screen, rippled by the wave offsets ("_WaveOffset": the material's own or the global vector).
enum class MaterialShader { Lit = 0, Unlit = 1, Transparent = 2, Water = 3 };

inline constexpr EnumName<MaterialShader> kMaterialShaderNames[] = {
    {MaterialShader::Lit, "Lit"},
    {MaterialShader::Unlit, "Unlit"},
    {MaterialShader::Transparent, "Transparent"},
    {MaterialShader::Water, "Water"}};
constexpr std::span<const EnumName<MaterialShader>> EnumNames(MaterialShader) {
    return kMaterialShaderNames;
}

// The properties the water shader reads.
inline constexpr std::string_view kWaterReflectionTexture = "_ReflectionTex";
inline constexpr std::string_view kWaterWaveOffset = "_WaveOffset";

}  // namespace engine
