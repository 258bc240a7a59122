#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// Keeps its object looking at the main camera (world up as up) every frame; without a main camera it
// stays as it is.
class Billboard : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(Billboard);

    void Update() override;
};

}  // namespace brenloch
