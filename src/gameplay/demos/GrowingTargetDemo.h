#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// A demo target that grows in height from its base scale to the base times the growth factor over the
// duration, with a small bounce every fifth of the duration.
class GrowingTargetDemo : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(GrowingTargetDemo);

    void Start() override;
    void Update() override;

    float growthFactor = 1.1f;
    // Seconds; one that is not above 0 shows the target grown at once.
    float duration = 1.0f;

private:
    engine::Vector3 base_;
    float elapsed_ = 0.0f;
};

}  // namespace brenloch
