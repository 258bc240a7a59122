#pragma once

#include <span>

#include "platform/core/math/Color.h"
#include "platform/core/reflect/EnumName.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

// Where a system's particles live once emitted: moving with the system's object, or left in the world.
enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };

inline constexpr EnumName<ParticleSystemSimulationSpace> kParticleSystemSimulationSpaceNames[] = {
    {ParticleSystemSimulationSpace::Local, "Local"}, {ParticleSystemSimulationSpace::World, "World"}};
constexpr std::span<const EnumName<ParticleSystemSimulationSpace>> EnumNames(ParticleSystemSimulationSpace) {
    return kParticleSystemSimulationSpaceNames;
}

// The main settings of a particle system: how long one cycle of emission lasts, whether it repeats,
// how long each particle lives, how fast, how large and in what colour it starts, how much of the
// physics gravity pulls it, where it lives, how many may live at once and whether the system plays
// whenever it becomes active.
struct ParticleMainModule {
    ENGINE_REFLECTED(ParticleMainModule);

    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float gravityModifier = 0.0f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    int maxParticles = 1000;
    bool playOnAwake = true;
};

}  // namespace engine
