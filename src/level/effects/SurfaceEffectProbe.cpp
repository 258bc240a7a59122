/*
 * Casts a ray downwards and hands the hit to each effect. The two triggers differ only in the flag
 * they check; both run Probe, which passes the point and normal to PlaceAll. PlaceAll is public,
 * so other code can also place the effects at a point of its own.
 */
#include "src/level/effects/SurfaceEffectProbe.h"

#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/Physics.h"

namespace brenloch {

void SurfaceEffectProbe::TriggerPrimary() {
    if (primaryEnabled) {
        Probe();
    }
}

void SurfaceEffectProbe::TriggerSecondary() {
    if (secondaryEnabled) {
        Probe();
    }
}

bool SurfaceEffectProbe::Probe() {
    engine::Debug::Log(kProbeLine);
    engine::RaycastHit hit;
    // Starting higher still finds the surface when the probe has sunk a little into it. A probe at
    // height 1.0 searches from 1.5 down to 0.7.
    const engine::Vector3 origin = transform().position() + engine::Vector3(0.0f, kRayRise, 0.0f);
    if (!engine::Physics::Raycast(origin, engine::Vector3::down(), hit, kRayLength)) {
        return false;
    }
    PlaceAll(hit.point, hit.normal);
    return true;
}

void SurfaceEffectProbe::PlaceAll(const engine::Vector3& point, const engine::Vector3& normal) {
    // Checked here so that direct callers of PlaceAll are covered too.
    if (reference == nullptr) {
        engine::Debug::LogError("surface probe on '" + gameObject().name() + "' has no reference");
        return;
    }
    // Taken by reference because Place adds to the effect's pool; a copy would lose the new
    // objects.
    for (SurfaceEffect& effect : effects) {
        effect.Place(point, normal, *reference);
    }
}

void SurfaceEffectProbe::Reflect(engine::TypeBuilder<SurfaceEffectProbe>& type) {
    type.Field("reference", &SurfaceEffectProbe::reference)
        .Field("effects", &SurfaceEffectProbe::effects)
        .Field("primaryEnabled", &SurfaceEffectProbe::primaryEnabled)
        .Field("secondaryEnabled", &SurfaceEffectProbe::secondaryEnabled)
        .Method("TriggerPrimary", &SurfaceEffectProbe::TriggerPrimary)
        .Method("TriggerSecondary", &SurfaceEffectProbe::TriggerSecondary);
}
ENGINE_REFLECTION(SurfaceEffectProbe);

}  // namespace brenloch
