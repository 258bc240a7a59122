#pragma once

#include <span>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/EnumName.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/materials/Texture.h"

namespace engine {

// How a particle's colour meets what is drawn behind it: mixed by the particle's opacity, or added
// to it (light: sparks, glows, fire).
enum class ParticleBlendMode { Alpha = 0, Additive = 1 };

inline constexpr EnumName<ParticleBlendMode> kParticleBlendModeNames[] = {
    {ParticleBlendMode::Alpha, "Alpha"}, {ParticleBlendMode::Additive, "Additive"}};
constexpr std::span<const EnumName<ParticleBlendMode>> EnumNames(ParticleBlendMode) {
    return kParticleBlendModeNames;
}

// How a system's particles are drawn: each as a square facing the camera showing `texture` (white when
// none) tinted by the particle's colour, blended by `blendMode`.
struct ParticleRenderModule {
    ENGINE_REFLECTED(ParticleRenderModule);

    Ref<Texture> texture;
    ParticleBlendMode blendMode = ParticleBlendMode::Alpha;
};

}  // namespace engine
