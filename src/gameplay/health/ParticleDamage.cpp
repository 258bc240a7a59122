/*
 * Deals damage from particle collisions, with a timer that limits how often. Update adds frame
 * time to sinceLastHit_, OnParticleCollision compares it with the cooldown, and Hit resets it, so
 * many collisions in quick succession cost one hit.
 */
#include "src/gameplay/health/ParticleDamage.h"

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/gameplay/health/HitEffect.h"
#include "src/level/health/Health.h"

namespace brenloch {

void ParticleDamage::Start() {
    // Starting with a full timer makes the first comparison pass without a wait.
    sinceLastHit_ = cooldown;
}

void ParticleDamage::Update() {
    sinceLastHit_ += engine::Time::deltaTime();
}

void ParticleDamage::OnParticleCollision(engine::GameObject& other) {
    // Equality passes: with a cooldown of 1, a timer at 0.9 blocks and one at 1.0 hits. A cooldown
    // of 0 never blocks.
    if (done_ || cooldown > sinceLastHit_)
        return;
    for (const auto& tag : tags) {
        if (!other.CompareTag(tag))
            continue;
        if (const auto health = other.GetComponentInChildren<Health>())
            Hit(*health);
    }
}

void ParticleDamage::Hit(Health& health) {
    health.TakeDamage(damage, &transform());
    // Reset only on a real hit, so touching an untagged object or one without a Health does not
    // use up the cooldown.
    sinceLastHit_ = 0.0f;
    SpawnHitEffect(hitEffect, effectPoint);
    if (destroyAfterHit)
        engine::Object::Destroy(gameObject());
    if (once)
        done_ = true;
}

void ParticleDamage::Reflect(engine::TypeBuilder<ParticleDamage>& type) {
    type.Field("tags", &ParticleDamage::tags)
        .Field("damage", &ParticleDamage::damage)
        .Field("hitEffect", &ParticleDamage::hitEffect)
        .Field("effectPoint", &ParticleDamage::effectPoint)
        .Field("destroyAfterHit", &ParticleDamage::destroyAfterHit)
        .Field("once", &ParticleDamage::once)
        .Field("cooldown", &ParticleDamage::cooldown)
        .Method("Disable", &ParticleDamage::Disable);
}
ENGINE_REFLECTION(ParticleDamage);

}  // namespace brenloch
