#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class ParticleSystem;
}

namespace brenloch {

// Puts a splash on the water where a body falls in: as wide as the body's larger horizontal side (times
// the size factor), at the water's height, with a splash sound when the level has an audio manager. The
// splash goes once its particles are done. Trigger colliders make no splash.
class WaterSplash : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(WaterSplash);

    static constexpr const char* kSplashSound = "Splash";

    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::ParticleSystem> splash;
    float sizeFactor = 1.0f;
};

}  // namespace brenloch
