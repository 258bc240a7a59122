#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/lighting/LightShadows.h"
#include "platform/render/lighting/LightType.h"

namespace engine {

// A light of the scene. A directional light shines along its transform's forward axis (+z) from
// infinitely far; a point light shines all around its position out to its range; a spot light shines a
// cone of spotAngle degrees (the whole opening) along its forward axis, out to its range. Its colour
// times its intensity is what it adds to a lit surface facing it. It can be destroyed on its own, leaving
// its game object.
class Light final : public Behaviour {
public:
    ENGINE_REFLECTED(Light);

    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
};

}  // namespace engine
