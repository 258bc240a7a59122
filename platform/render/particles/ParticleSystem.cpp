#include "platform/render/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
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

void ParticleSystem::Emit(int count) {
    if (count > 0)
        particleAges_.insert(particleAges_.end(), static_cast<std::size_t>(count), 0.0f);
}

void ParticleSystem::Clear() {
    particleAges_.clear();
}

void ParticleSystem::AgeParticles() {
    const float lifetime = std::max(main.startLifetime, 0.0f);
    for (float& age : particleAges_)
        age += Time::deltaTime();
    std::erase_if(particleAges_, [lifetime](float age) { return age >= lifetime; });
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
