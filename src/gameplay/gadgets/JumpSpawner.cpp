/*
 * Spawns a random prefab at the origin, tweens it to the target in hops and can destroy it after a
 * set time. Only the latest object is remembered, so Clear has no hold on earlier ones.
 */
#include "src/gameplay/gadgets/JumpSpawner.h"

#include "platform/core/math/Random.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/TransformTweens.h"
#include "src/foundation/references/RequiredReference.h"

namespace brenloch {

void JumpSpawner::Reflect(engine::TypeBuilder<JumpSpawner>& type) {
    type.Field("prefabs", &JumpSpawner::prefabs)
        .Field("origin", &JumpSpawner::origin)
        .Field("target", &JumpSpawner::target)
        .Field("duration", &JumpSpawner::duration)
        .Field("jumpPower", &JumpSpawner::jumpPower)
        .Field("jumps", &JumpSpawner::jumps)
        .Field("delay", &JumpSpawner::delay)
        .Field("lifetime", &JumpSpawner::lifetime)
        .Method("Spawn", &JumpSpawner::Spawn)
        .Method("Clear", &JumpSpawner::Clear)
        .Required({"origin", "target", "prefabs"});
}
ENGINE_REFLECTION(JumpSpawner);

void JumpSpawner::Spawn() {
    if (prefabs.empty() || !HasRequiredReference(origin, *this, "origin") ||
        !HasRequiredReference(target, *this, "target"))
        return;
    const engine::Ref<engine::GameObject> prefab = prefabs[engine::Random::Index(prefabs.size())];
    // An empty slot in the list can be drawn, in which case this call makes nothing and current_
    // keeps the earlier object.
    if (!HasRequiredReference(prefab, *this, "prefabs"))
        return;
    current_ = Instantiate(*prefab, origin->position(), origin->rotation());
    engine::TransformTweens::Jump(current_->transform(), target->position(), jumpPower, jumps, duration)
        .SetDelay(delay);
    // The lifetime counts from the spawn, not from the landing, so it has to cover the delay and
    // the duration: with 1 s of each, a lifetime of 1.5 ends the object in mid-hop.
    if (lifetime > -1.0f)
        Destroy(current_, lifetime);
}

void JumpSpawner::Clear() {
    if (current_ != nullptr)
        Destroy(current_);
}

}  // namespace brenloch
