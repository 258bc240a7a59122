/*
 * Wraps the inherited damage and death handling with an animation trigger each, plus a sound for
 * hits.
 */
#include "src/gameplay/health/HitReactionHealth.h"

#include "platform/animation/Animator.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/audio/SoundPlayback.h"

namespace brenloch {

void HitReactionHealth::TakeDamage(int amount, engine::Ref<engine::Transform> source) {
    // Tested before the base call, so a strike stopped here causes neither animation nor sound.
    if (isInvulnerable())
        return;
    Health::TakeDamage(amount, source);
    SetTrigger(kHitTrigger);
    PlaySoundAt(kHitSound, transform().position());
}

void HitReactionHealth::Die() {
    Health::Die();
    SetTrigger(kDeathTrigger);
}

// Holds the null check for both reactions; without an animator the hit sound still plays.
void HitReactionHealth::SetTrigger(const char* trigger) const {
    if (animator != nullptr)
        animator->SetTrigger(trigger);
}

void HitReactionHealth::Reflect(engine::TypeBuilder<HitReactionHealth>& type) {
    type.Inherits<Health>().Field("animator", &HitReactionHealth::animator);
}
ENGINE_REFLECTION(HitReactionHealth);

}  // namespace brenloch
