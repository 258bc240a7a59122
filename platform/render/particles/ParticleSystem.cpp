/*
 * Runs a particle system: emits particles, moves and ages them, and keeps its clock. Each Update
 * first carries local particles along with the object, then ages them, and last advances the
 * clock, which emits what the rate and the bursts owe for the step. elapsed_ counts all the time
 * since Play, while time_ is the place within the cycle. Particles are kept in world space in both
 * simulation spaces. Random draws use a state of the system's own, swapped into the engine's
 * source for their duration.
 */
#include "platform/render/particles/ParticleSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/Physics.h"

namespace engine {
namespace {

// Runs `draw` on the engine's random source set to `state`, and keeps where it left the source in
// `state`, so a system's draws neither disturb nor depend on the rest of the game's.
template <class Draw>
void DrawFrom(Random::State& state, Draw draw) {
    const Random::State outside = Random::state();
    Random::SetState(state);
    draw();
    state = Random::state();
    Random::SetState(outside);
}

// How many of the times first + k * interval (k = 0, 1, ...; the first `repeats`, and only those
// before `end`) lie in [from, to).
int RepeatsWithin(float first, float interval, int repeats, float end, float from, float to) {
    // `first` already at or past `end` means no repeat can count.
    if (repeats <= 0 || first >= end)
        return 0;
    // Without an interval all repeats fall on `first` together.
    if (interval <= 0.0f)
        return first >= from && first < to ? repeats : 0;
    // The smallest k whose time is not before `time`. For first 1, interval 0.5, 3 repeats and the
    // span [1.2, 2.1), the indices are 1 and 3, so two repeats count: 1.5 and 2.0. The range is
    // half open so that adjoining steps do not both count a time on their border. A tiny interval
    // can give indices beyond int, hence long long.
    const auto indexAt = [&](float time) {
        return static_cast<long long>(std::ceil((time - first) / interval));
    };
    const long long lowest = std::max(0LL, indexAt(from));
    const long long beforeEnd = std::min(indexAt(end), indexAt(to));
    const long long highest = std::min<long long>(repeats, beforeEnd);
    // The difference is negative when the span ends before `first` or starts after the last
    // repeat.
    return static_cast<int>(std::max(0LL, highest - lowest));
}

}  // namespace

// Every activation, not only the first: a pooled effect switched off and on again replays.
void ParticleSystem::OnEnable() {
    if (main.playOnAwake)
        Play();
}

// Restarts the clock and the random draws but leaves living particles alone. Clearing rateOwed_
// keeps a fraction from an earlier run out of this one.
void ParticleSystem::Play() {
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    elapsed_ = 0.0f;
    rateOwed_ = 0.0f;
    Reseed();
}

void ParticleSystem::Reseed() {
    // An automatic seed is drawn from the game's shared source, outside DrawFrom; a fixed one
    // makes each Play repeat the same sequence.
    const int seed = useAutoRandomSeed ? Random::Range(0, INT_MAX) : randomSeed;
    Random::State seeded{};
    // InitState overwrites the engine's source, so it runs inside DrawFrom, which captures the
    // seeded state and puts the game's back.
    DrawFrom(seeded, [seed] { Random::InitState(seed); });
    random_ = seeded;
}

void ParticleSystem::ReportCollision(GameObject& other) {
    // A receiver may destroy components of this object: walk a copy of the list.
    const auto components = gameObject().components();
    for (const auto& component : components) {
        if (auto* receiver = dynamic_cast<IParticleCollisionReceiver*>(component.get()))
            receiver->OnParticleCollision(other);
    }
}

// Particles that are not cleared live on, since Update ages them whether or not the system plays.
void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    playing_ = false;
    emitting_ = false;
    time_ = 0.0f;
    elapsed_ = 0.0f;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear)
        Clear();
}

void ParticleSystem::Emit(int count) {
    // Cuts the request to the room left: with 90 alive and a maximum of 100, Emit(30) adds 10. The
    // rest is dropped, not postponed.
    count = std::min(count, std::max(main.maxParticles, 0) - particleCount());
    if (count <= 0)
        return;
    // Brings older particles and lastPlace_ up to the present transform first; otherwise the next
    // update would apply the object's last move to the new particles as well.
    FollowTransform();
    // Emit may be called before any Play has seeded the system.
    if (!random_)
        Reseed();
    const Transform& place = transform();
    const float lifetime = std::max(main.startLifetime, 0.0f);
    DrawFrom(*random_, [&] {
        for (int i = 0; i < count; ++i) {
            const ParticleShapeModule::Start start =
                shape.enabled ? shape.Sample()
                              : ParticleShapeModule::Start{Vector3::zero(), Vector3::forward()};
            particles_.push_back({.position = place.TransformPoint(start.position),
                                  .velocity = place.TransformDirection(start.direction) * main.startSpeed,
                                  .size = main.startSize,
                                  .color = main.startColor,
                                  .lifetime = lifetime,
                                  .startSize = main.startSize,
                                  .startColor = main.startColor});
        }
    });
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::FollowTransform() {
    if (main.simulationSpace != ParticleSystemSimulationSpace::Local) {
        // Forgets the place, so that a later switch back to Local does not apply all the movement
        // made in between.
        lastPlace_.reset();
        return;
    }
    const Matrix4x4 place = transform().localToWorldMatrix();
    if (lastPlace_ && *lastPlace_ != place && !particles_.empty()) {
        // Undoes the old transform and applies the new one: if the object went from x = 2 to x =
        // 5, a particle at x = 3 goes to x = 6.
        const Matrix4x4 move = place * lastPlace_->inverse();
        for (Particle& particle : particles_) {
            particle.position = move.MultiplyPoint3x4(particle.position);
            particle.velocity = move.MultiplyVector(particle.velocity);
        }
    }
    lastPlace_ = place;
}

// The dead go before anything is moved, so the curves are evaluated for the survivors alone.
void ParticleSystem::AgeParticles(float step) {
    for (Particle& particle : particles_)
        particle.age += step;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    const Vector3 pull =
        main.gravityModifier != 0.0f ? Physics::gravity() * (main.gravityModifier * step) : Vector3::zero();
    for (Particle& particle : particles_) {
        // Velocity changes before position, so the new speed already counts in this step: from
        // rest, a pull of -10 over 0.1 s gives velocity -1 and a move of -0.1.
        particle.velocity += pull;
        particle.position += particle.velocity * step;
        const float lifeFraction = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
        // Starts from startSize, not the current size, or the factors would multiply up from step
        // to step; the colour works alike.
        particle.size =
            particle.startSize * (sizeOverLifetime.enabled ? sizeOverLifetime.Factor(lifeFraction) : 1.0f);
        particle.color = colorOverLifetime.enabled
                             ? particle.startColor * colorOverLifetime.Tint(lifeFraction)
                             : particle.startColor;
    }
}

void ParticleSystem::Update() {
    const float step = Time::deltaTime();
    FollowTransform();
    // Ageing comes before emission, so new particles are drawn once where and as they started.
    AgeParticles(step);
    if (playing_)
        AdvanceClock(step);
}

void ParticleSystem::AdvanceClock(float step) {
    const float from = elapsed_;
    elapsed_ += step;
    const float duration = std::max(main.duration, 0.0f);
    if (emitting_) {
        // A system that does not loop emits only up to its duration: with duration 5, a step from
        // 4.9 to 5.1 counts as 0.1. A loop passes the step itself, free of the rounding in the
        // difference of two large clock values.
        const float to = main.loop ? elapsed_ : std::min(elapsed_, duration);
        EmitOver(from, to, main.loop ? step : std::max(to - from, 0.0f));
    }
    if (main.loop) {
        // fmod by zero would give NaN.
        time_ = duration > 0.0f ? std::fmod(elapsed_, duration) : 0.0f;
        return;
    }
    time_ = std::min(elapsed_, duration);
    if (elapsed_ >= duration)
        emitting_ = false;
    // Plays on until the last particles can have died: duration 5 and lifetime 5 end it at 10
    // seconds.
    if (elapsed_ >= duration + std::max(main.startLifetime, 0.0f))
        playing_ = false;
}

void ParticleSystem::EmitOver(float from, float to, float span) {
    // Leaves before adding to rateOwed_, so a disabled emission builds up no backlog.
    if (!emission.enabled || to <= from)
        return;
    // Carries fractions between steps: at 10 per second, steps of 0.05 owe 0.5 each, and every
    // second one emits a particle.
    rateOwed_ += std::max(emission.rateOverTime, 0.0f) * span;
    // A whole particle owed must not be lost to the rounding of a sum of steps.
    constexpr float kRoundingSlack = 1e-4f;
    const float whole = std::floor(rateOwed_ + kRoundingSlack);
    // May go slightly below zero after the slack rounds up; the small debt keeps the long-run
    // total right.
    rateOwed_ -= whole;
    Emit(static_cast<int>(whole) + BurstCountBetween(from, to));
}

// With duration 5, a looping step from 9.9 to 10.1 visits the cycles starting at 5 and 10, so a
// burst at time 0 fires at 10. Without a loop there is the one cycle from 0.
int ParticleSystem::BurstCountBetween(float from, float to) const {
    const float duration = main.duration;
    if (emission.bursts.empty() || duration <= 0.0f)
        return 0;
    int count = 0;
    // A loop's bursts fire again in every cycle the step reaches into.
    for (float cycle = main.loop ? std::floor(from / duration) * duration : 0.0f; cycle < to;
         cycle += duration) {
        for (const ParticleBurst& burst : emission.bursts) {
            // Repeats stop at the cycle's end: with duration 5, time 4.5, interval 0.25 and 4
            // repeats, only 4.5 and 4.75 fire.
            count += std::max(burst.count, 0) * RepeatsWithin(cycle + burst.time, burst.repeatInterval,
                                                              burst.cycleCount, cycle + duration, from, to);
        }
        if (!main.loop)
            break;
    }
    return count;
}

// Stop is overloaded; the cast picks the form without arguments.
void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& type) {
    type.Field("main", &ParticleSystem::main)
        .Field("emission", &ParticleSystem::emission)
        .Field("shape", &ParticleSystem::shape)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("render", &ParticleSystem::render)
        .Field("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed)
        .Field("randomSeed", &ParticleSystem::randomSeed)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Stop))
        .Method("Clear", &ParticleSystem::Clear);
}
ENGINE_REFLECTION(ParticleSystem);

}  // namespace engine
