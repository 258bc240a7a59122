#pragma once

#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Transform;
}

namespace brenloch {

class UseTarget;

// Keeps making use targets at the spawn point, one every interval from one interval after start-up;
// each spins about the world's up axis at the spin speed until its lifetime is over.
class SpinningSpawner : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(SpinningSpawner);

    void Start() override;
    void Update() override;
    void Spawn();

    const std::vector<engine::Ref<engine::Transform>>& spawned() const { return spawned_; }

    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<UseTarget> prefab;
    float interval = 1.0f;
    float spinSpeed = 0.0f;
    float lifetime = 1.0f;

private:
    std::vector<engine::Ref<engine::Transform>> spawned_;
};

}  // namespace brenloch
