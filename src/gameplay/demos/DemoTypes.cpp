/*
 * Binds each demo component class to a string name in the engine's type registry, in one function
 * that has to run before anything looks these components up by name. It holds no state of its own;
 * the fields and methods a component exposes are registered separately, in that class's Reflect.
 */
#include "src/gameplay/demos/DemoTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/gameplay/demos/ClickFireDemo.h"
#include "src/gameplay/demos/DemoSceneMenu.h"
#include "src/gameplay/demos/EffectBrowserButton.h"
#include "src/gameplay/demos/EffectBrowserDemo.h"
#include "src/gameplay/demos/EffectCatalogDemo.h"
#include "src/gameplay/demos/FadingLightDemo.h"
#include "src/gameplay/demos/GrowingTargetDemo.h"
#include "src/gameplay/demos/OrbitCameraDemo.h"
#include "src/gameplay/demos/ParticleCyclerDemo.h"
#include "src/gameplay/demos/PitchJitterDemo.h"
#include "src/gameplay/demos/PooledParticleCyclerDemo.h"
#include "src/gameplay/demos/ProjectileNameLabel.h"
#include "src/gameplay/demos/RepeatSpawnerDemo.h"
#include "src/gameplay/demos/RespawningTargetDemo.h"
#include "src/gameplay/demos/SequenceSpawnerDemo.h"
#include "src/gameplay/demos/SpinDemo.h"
#include "src/gameplay/demos/SweptProjectileDemo.h"

namespace brenloch {

// The names are written out as literals rather than derived from the classes, so a C++ class can
// be renamed freely while its string stays. Changing a string breaks the link to scenes that use
// the old name. A new demo component needs its header included above and a line here, with a name
// no other component uses.
void RegisterDemoTypes() {
    engine::RegisterType<ClickFireDemo>("ClickFireDemo");
    engine::RegisterType<DemoSceneMenu>("DemoSceneMenu");
    engine::RegisterType<EffectBrowserButton>("EffectBrowserButton");
    engine::RegisterType<EffectBrowserDemo>("EffectBrowserDemo");
    engine::RegisterType<EffectCatalogDemo>("EffectCatalogDemo");
    engine::RegisterType<FadingLightDemo>("FadingLightDemo");
    engine::RegisterType<GrowingTargetDemo>("GrowingTargetDemo");
    engine::RegisterType<OrbitCameraDemo>("OrbitCameraDemo");
    engine::RegisterType<ParticleCyclerDemo>("ParticleCyclerDemo");
    engine::RegisterType<PitchJitterDemo>("PitchJitterDemo");
    engine::RegisterType<PooledParticleCyclerDemo>("PooledParticleCyclerDemo");
    engine::RegisterType<ProjectileNameLabel>("ProjectileNameLabel");
    engine::RegisterType<RepeatSpawnerDemo>("RepeatSpawnerDemo");
    engine::RegisterType<RespawningTargetDemo>("RespawningTargetDemo");
    engine::RegisterType<SequenceSpawnerDemo>("SequenceSpawnerDemo");
    engine::RegisterType<SpinDemo>("SpinDemo");
    engine::RegisterType<SweptProjectileDemo>("SweptProjectileDemo");
}

}  // namespace brenloch
