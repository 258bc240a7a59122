#pragma once

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Collider;
class GameObject;
class Renderer;
}  // namespace engine

namespace brenloch {

// A demo target: a projectile entering its trigger sets off the hit effect and hides the target; it
// comes back a few seconds later with the respawn effect.
class RespawningTargetDemo : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(RespawningTargetDemo);

    // The tag of what counts as a hit.
    static constexpr const char* kProjectileTag = "Projectile";
    static constexpr float kHiddenTime = 3.0f;
    static constexpr float kHitEffectLife = 2.0f;
    static constexpr float kRespawnEffectLife = 3.5f;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Shows the target again at once, with the respawn effect.
    void Respawn();

    engine::Ref<engine::GameObject> hitEffectPrefab;
    engine::Ref<engine::GameObject> respawnEffectPrefab;

private:
    engine::Coroutine RespawnLater();
    void SetShown(bool shown);
    void SpawnEffect(const engine::Ref<engine::GameObject>& prefab, float life);

    engine::Ref<engine::Renderer> renderer_;
    engine::Ref<engine::Collider> collider_;
};

}  // namespace brenloch
