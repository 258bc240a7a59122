#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// A thrown thing that spins about its own forward axis at the spin speed (degrees per second) and goes
// 10 s after start-up.
class ExpiringSpinner : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ExpiringSpinner);

    static constexpr float kLifetime = 10.0f;

    void Start() override;
    void Update() override;
    void Expire();

    float spinSpeed = 0.0f;
};

}  // namespace brenloch
