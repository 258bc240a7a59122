#pragma once

#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/particles/Particle.h"
#include "platform/render/particles/ParticleMainModule.h"

namespace engine {

class GameObject;

// A component on a particle system's object that reacts when the system's particles touch an object.
class IParticleCollisionReceiver {
public:
    virtual ~IParticleCollisionReceiver() = default;
    virtual void OnParticleCollision(GameObject& other) = 0;
};

// A particle emitter: its playback clock runs on scaled time. A system that loops plays until stopped;
// one that does not stops emitting after its duration and stops playing once the last particles it could
// have emitted have lived their start lifetime too. Emit adds particles at the object's position with the
// main module's start size, colour and speed, spread evenly over a cone of kConeAngle degrees around the
// object's forward axis; they move and age on scaled time, playing or not, die after the start lifetime,
// and are drawn as squares facing the camera. Clear removes them at once.
class ParticleSystem : public MonoBehaviour {
public:
    ENGINE_REFLECTED(ParticleSystem);

    // The angle between the forward axis and the edge of the cone particles leave along, as the
    // engine's default emission shape.
    static constexpr float kConeAngle = 25.0f;

    // Plays when playOnAwake is set, each time the system's object becomes active.
    void OnEnable() override;
    void Update() override;

    // Starts from the beginning of a cycle (again, when already playing).
    void Play();
    // Stops emitting and playing at once; the particles alive live out their lifetime.
    void Stop();
    // Adds that many new particles (none for a count of 0 or below).
    void Emit(int count);
    // Removes every particle alive.
    void Clear();
    // Reports that particles of this system touched `other`: every component of this object that is
    // an IParticleCollisionReceiver gets OnParticleCollision, running or not, as physics messages are
    // sent. Headless particles have no positions, so whatever decides that particles touched calls this.
    void ReportCollision(GameObject& other);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // The live particles, oldest first.
    const std::vector<Particle>& particles() const { return particles_; }

    ParticleMainModule main;

private:
    void AgeParticles();
    // Where the particle emitted as number `index` of the system heads, within the cone.
    Vector3 EmitDirection(int index) const;

    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    // Seconds since the system last started playing.
    float elapsed_ = 0.0f;
    std::vector<Particle> particles_;
    int emittedCount_ = 0;
};

}  // namespace engine
