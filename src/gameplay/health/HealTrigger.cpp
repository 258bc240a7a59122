/*
 * Turns a trigger contact into a heal: the entering object's tag is compared with the list, a
 * Health is looked up on it, and the optional destroy, lock and sound steps follow the heal. The
 * handler is gated by used_, which the once option shares with Disable and Enable, so Enable also
 * re-arms a trigger that has spent its single use.
 */
#include "src/gameplay/health/HealTrigger.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/level/health/Health.h"

namespace brenloch {

void HealTrigger::OnTriggerEnter(engine::Collider& other) {
    if (used_)
        return;
    engine::GameObject& entering = other.gameObject();
    for (const auto& tag : tags) {
        if (!entering.CompareTag(tag))
            continue;
        const auto health = entering.GetComponentInChildren<Health>();
        if (health == nullptr)
            continue;
        health->Heal(amount);
        if (destroyAfterUse)
            engine::Object::Destroy(gameObject());
        // Reached only after a heal, so an entrant without a listed tag or without a Health leaves
        // the trigger armed.
        if (once)
            used_ = true;
        if (!sound.empty())
            PlaySoundAt(sound, transform().position());
    }
}

void HealTrigger::Reflect(engine::TypeBuilder<HealTrigger>& type) {
    type.Field("tags", &HealTrigger::tags)
        .Field("amount", &HealTrigger::amount)
        .Field("destroyAfterUse", &HealTrigger::destroyAfterUse)
        .Field("once", &HealTrigger::once)
        .Field("sound", &HealTrigger::sound)
        .Method("Disable", &HealTrigger::Disable)
        .Method("Enable", &HealTrigger::Enable);
}
ENGINE_REFLECTION(HealTrigger);

}  // namespace brenloch
