#pragma once

#include <span>

#include "platform/core/math/Vector3.h"
#include "platform/core/reflect/EnumName.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

enum class ParticleSystemShapeType { Sphere = 0, Cone = 4, Box = 5 };

inline constexpr EnumName<ParticleSystemShapeType> kParticleSystemShapeTypeNames[] = {
    {ParticleSystemShapeType::Sphere, "Sphere"},
    {ParticleSystemShapeType::Cone, "Cone"},
    {ParticleSystemShapeType::Box, "Box"}};
constexpr std::span<const EnumName<ParticleSystemShapeType>> EnumNames(ParticleSystemShapeType) {
    return kParticleSystemShapeTypeNames;
}

// Where in the system's own space a particle starts and which way it heads, drawn from the engine's
// random source (the caller seeds it):
// - Cone: from a point of the disc of `radius` across the forward axis, heading forward and tilted
//   outward by up to `angle` degrees at the disc's rim, in proportion to the point's distance from the
//   centre;
// - Sphere: from a point inside the ball of `radius`, heading straight out from the centre;
// - Box: from a point inside the box of size `scale` round the centre, heading forward.
// A disabled module emits every particle from the centre, heading forward.
struct ParticleShapeModule {
    ENGINE_REFLECTED(ParticleShapeModule);

    struct Start {
        Vector3 position;
        // Of length 1.
        Vector3 direction;
    };
    Start Sample() const;

    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float angle = 25.0f;
    float radius = 1.0f;
    Vector3 scale{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
