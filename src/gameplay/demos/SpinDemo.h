#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// Turns its object every frame by the rate, about its own axes (space 0) or the world's (space 1); any
// other space leaves it still.
class SpinDemo : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(SpinDemo);

    static constexpr int kLocalSpace = 0;
    static constexpr int kWorldSpace = 1;

    void Update() override;

    // Degrees per second about each axis.
    engine::Vector3 rate;
    int space = kLocalSpace;
};

}  // namespace brenloch
