/*
 * Update counts time while spawning is on and calls Spawn once the interval is reached. Spawn
 * picks a scattered position, then either restarts a switched-off drop from the pool or adds a
 * copy of the prefab. Drops are never taken out of the pool while in use; being inactive is what
 * marks one as free.
 */
#include "src/gameplay/pickups/PooledSpawner.h"

#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/gameplay/pickups/FallingDrop.h"

namespace brenloch {

void PooledSpawner::Start() {
    pool_.clear();
    container_ = engine::GameObject::Create(std::string(kContainerName));
}

void PooledSpawner::Update() {
    if (!spawning)
        return;
    timer_ += engine::Time::deltaTime();
    // The timer restarts at zero, so time beyond the interval is not carried over: with an
    // interval of 1 s and frames of 0.3 s, a drop comes every 1.2 s.
    if (timer_ >= interval) {
        Spawn();
        timer_ = 0.0f;
    }
}

void PooledSpawner::Spawn() {
    if (prefab == nullptr || spawnPoint == nullptr) {
        engine::Debug::LogError("Pooled spawner needs a drop prefab and a spawn point; nothing spawns", this);
        return;
    }
    const engine::Vector3 position = NextPosition();
    if (engine::Ref<FallingDrop> drop = FreeDrop()) {
        // The order matters: activation runs the drop's OnEnable, which places the ground marker
        // below its current position, so the drop must be reset and moved first.
        drop->ResetDrop();
        drop->transform().SetPosition(position);
        drop->gameObject().SetActive(true);
        return;
    }
    AddDrop(position);
}

// The scatter runs along the world axes, not those of the spawn point. For a point at the origin
// facing +z, x falls between -2 and 2 and z between 0 and 4.
engine::Vector3 PooledSpawner::NextPosition() const {
    const float x = engine::Random::Range(-kScatter, kScatter);
    const float z = engine::Random::Range(-kScatter, kScatter);
    return spawnPoint->position() + spawnPoint->forward() * kForwardDistance +
           engine::Vector3{x, heightOffset, z};
}

engine::Ref<FallingDrop> PooledSpawner::FreeDrop() const {
    for (const engine::Ref<FallingDrop>& drop : pool_) {
        if (drop != nullptr && !drop->gameObject().activeInHierarchy())
            return drop;
    }
    return nullptr;
}

void PooledSpawner::AddDrop(const engine::Vector3& position) {
    engine::Transform* parent = container_ != nullptr ? &container_->transform() : nullptr;
    engine::Ref<engine::GameObject> copy =
        engine::Object::Instantiate(prefab->gameObject(), position, engine::Quaternion::identity(), parent);
    // The prefab may be a switched-off template in the scene; the copy always drops.
    copy->SetActive(true);
    pool_.push_back(copy->GetComponent<FallingDrop>());
}

void PooledSpawner::Reflect(engine::TypeBuilder<PooledSpawner>& type) {
    type.Field("spawning", &PooledSpawner::spawning)
        .Field("prefab", &PooledSpawner::prefab)
        .Field("spawnPoint", &PooledSpawner::spawnPoint)
        .Field("heightOffset", &PooledSpawner::heightOffset)
        .Field("interval", &PooledSpawner::interval)
        .Method("Spawn", &PooledSpawner::Spawn);
}
ENGINE_REFLECTION(PooledSpawner);

}  // namespace brenloch
