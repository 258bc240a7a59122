#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Light;
}

namespace brenloch {

// Fades the Light of its object out over its life, then disables it (end action 1) or destroys the
// Light (end action 2); any other end action leaves it as it is.
class FadingLightDemo : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(FadingLightDemo);

    static constexpr int kDisableLight = 1;
    static constexpr int kDestroyLight = 2;

    void Start() override;
    void Update() override;

    // Seconds.
    float life = 0.2f;
    int endAction = kDestroyLight;

private:
    void End();

    engine::Ref<engine::Light> light_;
    float startIntensity_ = 0.0f;
};

}  // namespace brenloch
