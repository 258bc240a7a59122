#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/Reflected.h"
#include "src/level/effects/SurfaceEffect.h"

namespace brenloch {

// A point of the player (a foot) that, when the player's animation asks, finds the surface just below it
// and places its effects there, oriented by the reference's facing. Each of the two requests runs only
// while its flag is set.
class SurfaceEffectProbe : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(SurfaceEffectProbe);

    static constexpr std::string_view kProbeLine = "Surface probe";
    // The ray starts this far above the probe and reaches kRayLength down, so a surface up to 0.3 below
    // the probe is found.
    static constexpr float kRayRise = 0.5f;
    static constexpr float kRayLength = 0.8f;

    void TriggerPrimary();
    void TriggerSecondary();
    void PlaceAll(const engine::Vector3& point, const engine::Vector3& normal);

    engine::Ref<engine::Transform> reference;
    std::vector<SurfaceEffect> effects;
    bool primaryEnabled = false;
    bool secondaryEnabled = false;

private:
    // Whether the ray found a surface.
    bool Probe();
};

}  // namespace brenloch
