/*
 * Holds the calculations and the reflection of the particle modules. ParticleSystem calls Sample
 * once for each particle it emits, and Factor and Tint for each living particle in every update.
 * These three do not look at `enabled`; the caller tests it and uses a neutral value instead. The
 * Reflect functions list the modules' fields by name.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/math/Mathf.h"
#include "platform/core/math/Random.h"
#include "platform/core/reflect/AnimationCurveCodec.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/particles/ParticleBurst.h"
#include "platform/render/particles/ParticleColorOverLifetimeModule.h"
#include "platform/render/particles/ParticleEmissionModule.h"
#include "platform/render/particles/ParticleMainModule.h"
#include "platform/render/particles/ParticleRenderModule.h"
#include "platform/render/particles/ParticleShapeModule.h"
#include "platform/render/particles/ParticleSizeOverLifetimeModule.h"

namespace engine {

// Consumes numbers from the current random source, so the caller must have put the system's own
// state in place first.
ParticleShapeModule::Start ParticleShapeModule::Sample() const {
    switch (shapeType) {
        case ParticleSystemShapeType::Sphere: {
            const Vector3 position = Random::insideUnitSphere() * radius;
            const float distance = position.magnitude();
            // At the exact centre, as with radius 0, there is no outward direction to derive, and
            // dividing by the distance would fail; a random one is drawn instead.
            return {position, distance > 0.0f ? position / distance : Random::onUnitSphere()};
        }
        case ParticleSystemShapeType::Box:
            // Each axis spans its scale around the centre: a scale of 4 gives -2 to 2.
            return {Vector3(Random::Range(-0.5f, 0.5f) * scale.x, Random::Range(-0.5f, 0.5f) * scale.y,
                            Random::Range(-0.5f, 0.5f) * scale.z),
                    Vector3::forward()};
        case ParticleSystemShapeType::Cone:
            break;
    }
    // A point of the unit disc, then the tilt that grows with its distance from the axis.
    const Vector2 onDisc = Random::insideUnitCircle();
    // The tilt is the sideways part for a forward part of 1. With an angle of 25 it is 0.466 at
    // the rim; halfway out the direction is (0.233, 0, 1), about 13 degrees. It does not depend on
    // `radius`, so a cone of radius 0 still spreads.
    const float tilt = std::tan(std::clamp(angle, 0.0f, 90.0f) * Mathf::Deg2Rad);
    // The forward part of 1 keeps the vector from being zero when it is normalised, even on the
    // axis.
    const Vector3 direction(onDisc.x * tilt, onDisc.y * tilt, 1.0f);
    return {Vector3(onDisc.x * radius, onDisc.y * radius, 0.0f), direction.normalized()};
}

// The result multiplies the start size, so 1 for a curve without keys means no change.
float ParticleSizeOverLifetimeModule::Factor(float lifeFraction) const {
    return size.length() == 0 ? 1.0f : size.Evaluate(lifeFraction);
}

// The result multiplies the start colour, so a white gradient leaves it as it was.
Color ParticleColorOverLifetimeModule::Tint(float lifeFraction) const {
    return color.Evaluate(lifeFraction);
}

void ParticleMainModule::Reflect(TypeBuilder<ParticleMainModule>& type) {
    // The strings are the reflected names and stand apart from the C++ identifiers: renaming a
    // member does not rename its field.
    type.Field("duration", &ParticleMainModule::duration)
        .Field("loop", &ParticleMainModule::loop)
        .Field("startLifetime", &ParticleMainModule::startLifetime)
        .Field("startSpeed", &ParticleMainModule::startSpeed)
        .Field("startSize", &ParticleMainModule::startSize)
        .Field("startColor", &ParticleMainModule::startColor)
        .Field("gravityModifier", &ParticleMainModule::gravityModifier)
        .Field("simulationSpace", &ParticleMainModule::simulationSpace)
        .Field("maxParticles", &ParticleMainModule::maxParticles)
        .Field("playOnAwake", &ParticleMainModule::playOnAwake);
}
ENGINE_REFLECTION(ParticleMainModule);

void ParticleBurst::Reflect(TypeBuilder<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count)
        .Field("cycleCount", &ParticleBurst::cycleCount)
        .Field("repeatInterval", &ParticleBurst::repeatInterval);
}
ENGINE_REFLECTION(ParticleBurst);

void ParticleEmissionModule::Reflect(TypeBuilder<ParticleEmissionModule>& type) {
    type.Field("enabled", &ParticleEmissionModule::enabled)
        .Field("rateOverTime", &ParticleEmissionModule::rateOverTime)
        .Field("bursts", &ParticleEmissionModule::bursts);
}
ENGINE_REFLECTION(ParticleEmissionModule);

void ParticleShapeModule::Reflect(TypeBuilder<ParticleShapeModule>& type) {
    type.Field("enabled", &ParticleShapeModule::enabled)
        .Field("shapeType", &ParticleShapeModule::shapeType)
        .Field("angle", &ParticleShapeModule::angle)
        .Field("radius", &ParticleShapeModule::radius)
        .Field("scale", &ParticleShapeModule::scale);
}
ENGINE_REFLECTION(ParticleShapeModule);

void ParticleSizeOverLifetimeModule::Reflect(TypeBuilder<ParticleSizeOverLifetimeModule>& type) {
    type.Field("enabled", &ParticleSizeOverLifetimeModule::enabled)
        .Field("size", &ParticleSizeOverLifetimeModule::size);
}
ENGINE_REFLECTION(ParticleSizeOverLifetimeModule);

void ParticleColorOverLifetimeModule::Reflect(TypeBuilder<ParticleColorOverLifetimeModule>& type) {
    type.Field("enabled", &ParticleColorOverLifetimeModule::enabled)
        .Field("color", &ParticleColorOverLifetimeModule::color);
}
ENGINE_REFLECTION(ParticleColorOverLifetimeModule);

void ParticleRenderModule::Reflect(TypeBuilder<ParticleRenderModule>& type) {
    type.Field("texture", &ParticleRenderModule::texture)
        .Field("blendMode", &ParticleRenderModule::blendMode);
}
ENGINE_REFLECTION(ParticleRenderModule);

}  // namespace engine
