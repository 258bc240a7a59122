/*
 * Runs the whole burst in a single call to Detonate, which is also registered with reflection as a
 * method, so it can be reached by name as well as from code.
 */
#include "src/gameplay/objectives/counts/DamageBurstObjective.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/particles/ParticleSystem.h"
#include "src/level/health/Health.h"

namespace brenloch {

void DamageBurstObjective::Detonate() {
    // Finishing comes first, so whatever the damage below sets off meets an objective whose Finish
    // has already run.
    Finish(true);
    // Empty slots are skipped, and a health listed twice gets two hits of 3.
    for (const engine::Ref<Health>& health : healths) {
        if (health != nullptr)
            health->TakeDamage(kDamage, damageSource);
    }
    for (const engine::Ref<engine::ParticleSystem>& particles : particleSystems) {
        if (particles != nullptr)
            particles->Play();
    }
    if (audioSource != nullptr)
        audioSource->Play();
}

void DamageBurstObjective::Reflect(engine::TypeBuilder<DamageBurstObjective>& type) {
    type.Inherits<Objective>()
        .Field("healths", &DamageBurstObjective::healths)
        .Field("damageSource", &DamageBurstObjective::damageSource)
        .Field("particleSystems", &DamageBurstObjective::particleSystems)
        .Field("audioSource", &DamageBurstObjective::audioSource)
        .Method("Detonate", &DamageBurstObjective::Detonate);
}
ENGINE_REFLECTION(DamageBurstObjective);

}  // namespace brenloch
