#pragma once

#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

// Lets the camera on the same object draw lens flares. Headless runs draw none; it only marks the camera.
class FlareLayer final : public Behaviour {
public:
    ENGINE_REFLECTED(FlareLayer);
};

}  // namespace engine
