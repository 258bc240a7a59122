/*
 * Ties component classes to the string names under which the engine's type registry knows them.
 * Registration happens only when the function is called, so that call has to come before anything
 * looks up one of these names.
 */
#include "src/level/LevelTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/level/effects/SurfaceEffectProbe.h"
#include "src/level/health/Health.h"
#include "src/level/markers/PressReleaseSource.h"
#include "src/level/markers/WaterSurfaceMarker.h"
#include "src/level/switches/TriggerColliderForwarder.h"
#include "src/level/targets/SwingPoint.h"
#include "src/level/targets/UseTarget.h"
#include "src/level/variants/VariantSelector.h"

namespace brenloch {

void RegisterLevelTypes() {
    // The names are written out, not derived from the classes: renaming a class leaves existing
    // scenes and prefabs working, while changing a string breaks those that use it.
    engine::RegisterType<Health>("Health");
    engine::RegisterType<PressReleaseSource>("PressReleaseSource");
    engine::RegisterType<SurfaceEffectProbe>("SurfaceEffectProbe");
    engine::RegisterType<SwingPoint>("SwingPoint");
    engine::RegisterType<TriggerColliderForwarder>("TriggerColliderForwarder");
    engine::RegisterType<UseTarget>("UseTarget");
    engine::RegisterType<VariantSelector>("VariantSelector");
    engine::RegisterType<WaterSurfaceMarker>("WaterSurfaceMarker");
}

}  // namespace brenloch
