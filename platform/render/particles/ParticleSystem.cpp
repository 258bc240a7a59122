#include "platform/render/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

// Every activation, not only the first: a pooled effect switched off and on again replays.
void ParticleSystem::OnEnable() {
    if (main.playOnAwake)
        Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    elapsed_ = 0.0f;
}

void ParticleSystem::ReportCollision(GameObject& other) {
    // A receiver may destroy components of this object: walk a copy of the list.
    const auto components = gameObject().components();
    for (const auto& component : components) {
        if (auto* receiver = dynamic_cast<IParticleCollisionReceiver*>(component.get()))
            receiver->OnParticleCollision(other);
    }
}

void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
    time_ = 0.0f;
    elapsed_ = 0.0f;
}

Vector3 ParticleSystem::EmitDirection(int index) const {
    // Golden-angle steps around the axis and square-root steps out from it cover the cone evenly
    // without a random source, so a run draws the same particles every time.
    constexpr float kGoldenAngle = 137.50776f;
    constexpr int kSpreadSteps = 64;
    const float outward = std::sqrt(static_cast<float>(index % kSpreadSteps + 1) / kSpreadSteps);
    const float around = static_cast<float>(index) * kGoldenAngle * Mathf::Deg2Rad;
    const float tilt = std::tan(kConeAngle * Mathf::Deg2Rad) * outward;
    const Vector3 local(std::cos(around) * tilt, std::sin(around) * tilt, 1.0f);
    return transform().TransformDirection(local.normalized());
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform().position();
    for (int i = 0; i < count; ++i) {
        const Vector3 direction = EmitDirection(emittedCount_++);
        particles_.push_back({origin, direction * main.startSpeed, main.startSize, main.startColor, 0.0f});
    }
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::AgeParticles() {
    const float lifetime = std::max(main.startLifetime, 0.0f);
    const float step = Time::deltaTime();
    for (Particle& particle : particles_) {
        particle.age += step;
        particle.position += particle.velocity * step;
    }
    std::erase_if(particles_, [lifetime](const Particle& particle) { return particle.age >= lifetime; });
}

void ParticleSystem::Update() {
    AgeParticles();
    if (!playing_)
        return;
    elapsed_ += Time::deltaTime();
    const float duration = std::max(main.duration, 0.0f);
    if (main.loop) {
        time_ = duration > 0.0f ? std::fmod(elapsed_, duration) : 0.0f;
        return;
    }
    time_ = std::min(elapsed_, duration);
    if (elapsed_ >= duration)
        emitting_ = false;
    if (elapsed_ >= duration + std::max(main.startLifetime, 0.0f))
        playing_ = false;
}

void ParticleMainModule::Reflect(TypeBuilder<ParticleMainModule>& type) {
    type.Field("duration", &ParticleMainModule::duration)
        .Field("loop", &ParticleMainModule::loop)
        .Field("startLifetime", &ParticleMainModule::startLifetime)
        .Field("startSpeed", &ParticleMainModule::startSpeed)
        .Field("startSize", &ParticleMainModule::startSize)
        .Field("startColor", &ParticleMainModule::startColor)
        .Field("playOnAwake", &ParticleMainModule::playOnAwake);
}
ENGINE_REFLECTION(ParticleMainModule);

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& type) {
    type.Field("main", &ParticleSystem::main)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear);
}
ENGINE_REFLECTION(ParticleSystem);

}  // namespace engine
