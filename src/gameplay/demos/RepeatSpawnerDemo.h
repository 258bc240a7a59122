#pragma once

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class GameObject;
}

namespace brenloch {

// Shows its effect at its place, scaled, for the life time, and again, forever.
class RepeatSpawnerDemo : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(RepeatSpawnerDemo);

    static constexpr const char* kSpawnRoutine = "SpawnRepeatedly";

    void Start() override;
    // The same start, for buttons and named calls.
    void Begin();

    engine::Ref<engine::GameObject> effect;
    // Seconds each showing lasts.
    float lifeTime = 2.0f;
    bool disableLights = true;
    bool disableSounds = true;
    float scale = 1.0f;

private:
    engine::Coroutine SpawnRepeatedly();
};

}  // namespace brenloch
