#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace brenloch {

class FallingDrop;

// Drops falling items around its spawn point on an interval. Items that have finished (switched off) are
// reset and dropped again; only when every item is still in use does a new one join the pool.
class PooledSpawner : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(PooledSpawner);

    static constexpr std::string_view kContainerName = "FallingDrops";
    // Drops land ahead of the spawn point, scattered up to this far either way.
    static constexpr float kForwardDistance = 2.0f;
    static constexpr float kScatter = 2.0f;

    void Start() override;
    void Update() override;

    void Spawn();

    const std::vector<engine::Ref<FallingDrop>>& pool() const { return pool_; }
    const engine::Ref<engine::GameObject>& container() const { return container_; }

    bool spawning = false;
    engine::Ref<FallingDrop> prefab;
    engine::Ref<engine::Transform> spawnPoint;
    float heightOffset = 0.0f;
    float interval = 1.0f;

private:
    engine::Vector3 NextPosition() const;
    engine::Ref<FallingDrop> FreeDrop() const;
    void AddDrop(const engine::Vector3& position);

    float timer_ = 0.0f;
    std::vector<engine::Ref<FallingDrop>> pool_;
    engine::Ref<engine::GameObject> container_;
};

}  // namespace brenloch
