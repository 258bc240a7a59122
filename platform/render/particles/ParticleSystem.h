#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/EnumName.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/particles/Particle.h"
#include "platform/render/particles/ParticleColorOverLifetimeModule.h"
#include "platform/render/particles/ParticleEmissionModule.h"
#include "platform/render/particles/ParticleMainModule.h"
#include "platform/render/particles/ParticleRenderModule.h"
#include "platform/render/particles/ParticleShapeModule.h"
#include "platform/render/particles/ParticleSizeOverLifetimeModule.h"

namespace engine {

class GameObject;

// What Stop does with the particles alive: lets them live out their lifetime, or removes them at once.
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

inline constexpr EnumName<ParticleSystemStopBehavior> kParticleSystemStopBehaviorNames[] = {
    {ParticleSystemStopBehavior::StopEmittingAndClear, "StopEmittingAndClear"},
    {ParticleSystemStopBehavior::StopEmitting, "StopEmitting"}};
constexpr std::span<const EnumName<ParticleSystemStopBehavior>> EnumNames(ParticleSystemStopBehavior) {
    return kParticleSystemStopBehaviorNames;
}

// A component on a particle system's object that reacts when the system's particles touch an object.
class IParticleCollisionReceiver {
public:
    virtual ~IParticleCollisionReceiver() = default;
    virtual void OnParticleCollision(GameObject& other) = 0;
};

// A particle emitter. Its playback clock runs on scaled time. A system that loops plays until stopped;
// one that does not stops emitting after its duration and stops playing once the last particles it could
// have emitted have lived their start lifetime too. While it emits, the emission module adds particles
// at its rate and bursts, each placed and aimed by the shape module, with the main module's start
// lifetime, speed, size and colour; Emit adds particles the same way at any time. Particles move and age
// on scaled time, playing or not, fall by the physics gravity times the gravity modifier, follow the
// system's object in local simulation space (stay where they are in world space), take their size and
// colour over lifetime, die after their lifetime, and are drawn as squares facing the camera (render
// module). No more than maxParticles live at once. Shapes draw from the engine's random source on the
// system's own state: seeded by randomSeed at every Play, or, with useAutoRandomSeed, by a seed taken
// from the engine's source, so a run from a given seed emits the same particles.
class ParticleSystem : public MonoBehaviour {
public:
    ENGINE_REFLECTED(ParticleSystem);

    // Plays when playOnAwake is set, each time the system's object becomes active.
    void OnEnable() override;
    void Update() override;

    // Starts from the beginning of a cycle (again, when already playing).
    void Play();
    // Stops emitting and playing at once; the particles alive live out their lifetime.
    void Stop() { Stop(ParticleSystemStopBehavior::StopEmitting); }
    void Stop(ParticleSystemStopBehavior behavior);
    // Adds that many new particles (none for a count of 0 or below), up to maxParticles in all.
    void Emit(int count);
    // Removes every particle alive.
    void Clear();
    // Reports that particles of this system touched `other`: every component of this object that is
    // an IParticleCollisionReceiver gets OnParticleCollision, running or not, as physics messages are
    // sent. Whatever decides that particles touched calls this.
    void ReportCollision(GameObject& other);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // The live particles, oldest first.
    const std::vector<Particle>& particles() const { return particles_; }

    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleSizeOverLifetimeModule sizeOverLifetime;
    ParticleColorOverLifetimeModule colorOverLifetime;
    ParticleRenderModule render;
    bool useAutoRandomSeed = true;
    int randomSeed = 0;

private:
    void Reseed();
    void AgeParticles(float step);
    // Carries the particles along with the object's move since the last frame (local space).
    void FollowTransform();
    // Emits what the rate gives for `span` seconds of emission and the bursts for the clock's advance
    // from `from` to `to` seconds since playing started.
    void EmitOver(float from, float to, float span);
    int BurstCountBetween(float from, float to) const;
    void AdvanceClock(float step);

    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    // Seconds since the system last started playing.
    float elapsed_ = 0.0f;
    // The part of a particle the rate has owed since the last one emitted.
    float rateOwed_ = 0.0f;
    std::vector<Particle> particles_;
    std::optional<Random::State> random_;
    std::optional<Matrix4x4> lastPlace_;
};

}  // namespace engine
