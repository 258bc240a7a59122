#pragma once

#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

// A light of the scene. Headless it lights nothing; it holds what scripts set on it: its intensity and
// whether it is enabled. It can be destroyed on its own, leaving its game object.
class Light final : public Behaviour {
public:
    ENGINE_REFLECTED(Light);

    float intensity = 1.0f;
};

}  // namespace engine
