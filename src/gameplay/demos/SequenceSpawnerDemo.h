#pragma once

#include <vector>

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class GameObject;
}

namespace brenloch {

// Shows its effects at its place one after the other, each for the life time, in list order and
// forever, beginning after the start delay.
class SequenceSpawnerDemo : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(SequenceSpawnerDemo);

    static constexpr const char* kStartMethod = "StartSpawning";
    static constexpr const char* kSpawnRoutine = "SpawnCurrent";

    void Start() override;

    std::vector<engine::Ref<engine::GameObject>> effects;
    // Seconds each effect shows.
    float lifeTime = 1.0f;
    float startDelay = 1.0f;
    bool disableLights = true;
    bool disableSounds = true;
    int current = 0;

private:
    void StartSpawning();
    engine::Coroutine SpawnCurrent();
};

}  // namespace brenloch
