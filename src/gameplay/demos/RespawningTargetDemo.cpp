/*
 * Plays a hit-and-return cycle: a trigger hit spawns an effect, switches the target off and starts
 * a coroutine that calls Respawn after the hidden time. Hiding switches the renderer and collider,
 * while the object itself stays active.
 */
#include "src/gameplay/demos/RespawningTargetDemo.h"

#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/render/renderers/Renderer.h"

namespace brenloch {

void RespawningTargetDemo::Reflect(engine::TypeBuilder<RespawningTargetDemo>& type) {
    type.Field("hitEffectPrefab", &RespawningTargetDemo::hitEffectPrefab)
        .Field("respawnEffectPrefab", &RespawningTargetDemo::respawnEffectPrefab)
        .Method("Respawn", &RespawningTargetDemo::Respawn);
}
ENGINE_REFLECTION(RespawningTargetDemo);

void RespawningTargetDemo::Start() {
    renderer_ = GetComponent<engine::Renderer>();
    collider_ = GetComponent<engine::Collider>();
}

void RespawningTargetDemo::OnTriggerEnter(engine::Collider& other) {
    // Without a hit effect prefab a projectile is ignored altogether and the target stays up.
    if (!other.gameObject().CompareTag(kProjectileTag) || hitEffectPrefab == nullptr)
        return;
    SpawnEffect(hitEffectPrefab, kHitEffectLife);
    SetShown(false);
    StartCoroutine(RespawnLater());
}

engine::Coroutine RespawningTargetDemo::RespawnLater() {
    co_await engine::WaitForSeconds{kHiddenTime};
    Respawn();
}

void RespawningTargetDemo::Respawn() {
    SetShown(true);
    // An empty respawn prefab just means a return without an effect.
    SpawnEffect(respawnEffectPrefab, kRespawnEffectLife);
}

void RespawningTargetDemo::SetShown(bool shown) {
    if (renderer_ != nullptr)
        renderer_->SetEnabled(shown);
    // The collider goes off along with the renderer, so that a hidden target takes no hits.
    if (collider_ != nullptr)
        collider_->SetEnabled(shown);
}

void RespawningTargetDemo::SpawnEffect(const engine::Ref<engine::GameObject>& prefab, float life) {
    if (prefab == nullptr)
        return;
    const engine::Transform& self = transform();
    // The delayed destroy is set at once, so no reference is kept. A hit effect goes after 2
    // seconds, before the target returns at 3.
    Destroy(Instantiate(*prefab, self.position(), self.rotation()), life);
}

}  // namespace brenloch
