#pragma once

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/creatures/sequences/ChainedSequence.h"

namespace engine {
class Transform;
}

namespace brenloch {

// Flies to its destination and releases its count of spawned objects, one every interval, each gone
// five seconds later, facing the player all along; then hands over. Every entry spawns the full count.
class SpawnSequence : public ChainedSequence {
public:
    ENGINE_REFLECTED(SpawnSequence);

    static constexpr float kMoveSeconds = 1.0f;
    static constexpr float kSpawnLifetime = 5.0f;
    static constexpr float kTurnRate = 3.0f;

    void Tick() override;

    int spawnedCount() const { return spawnedCount_; }

    engine::Ref<engine::Transform> destination;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::GameObject> prefab;
    int count = 0;
    float interval = 0.0f;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    engine::Coroutine SpawnAll();

    int spawnedCount_ = 0;
};

}  // namespace brenloch
