#include "src/gameplay/GameplayTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/gameplay/effects/SurfaceEffectProbe.h"
#include "src/gameplay/health/Health.h"
#include "src/gameplay/markers/PressReleaseSource.h"
#include "src/gameplay/markers/WaterSurfaceMarker.h"
#include "src/gameplay/pickups/CheckpointTrigger.h"
#include "src/gameplay/pickups/ItemMagnet.h"
#include "src/gameplay/pickups/ResourcePickup.h"
#include "src/gameplay/pointer/DragDeltaTracker.h"
#include "src/gameplay/targets/HoldPoint.h"
#include "src/gameplay/targets/SplineSpeedControl.h"
#include "src/gameplay/targets/SwingPoint.h"
#include "src/gameplay/targets/UseTarget.h"
#include "src/gameplay/tasks/ChecklistAction.h"
#include "src/gameplay/tasks/ChecklistItem.h"
#include "src/gameplay/tasks/LevelTaskManager.h"
#include "src/gameplay/tasks/TaskZone.h"
#include "src/gameplay/variants/VariantSelector.h"

namespace brenloch {

void RegisterGameplayTypes() {
    engine::RegisterType<CheckpointTrigger>("CheckpointTrigger");
    engine::RegisterType<ChecklistAction>("ChecklistAction");
    engine::RegisterType<ChecklistItem>("ChecklistItem");
    engine::RegisterType<DragDeltaTracker>("DragDeltaTracker");
    engine::RegisterType<Health>("Health");
    engine::RegisterType<HoldPoint>("HoldPoint");
    engine::RegisterType<ItemMagnet>("ItemMagnet");
    engine::RegisterType<LevelTaskManager>("LevelTaskManager");
    engine::RegisterType<SurfaceEffectProbe>("SurfaceEffectProbe");
    engine::RegisterType<PressReleaseSource>("PressReleaseSource");
    engine::RegisterType<ResourcePickup>("ResourcePickup");
    engine::RegisterType<SplineSpeedControl>("SplineSpeedControl");
    engine::RegisterType<SwingPoint>("SwingPoint");
    engine::RegisterType<TaskZone>("TaskZone");
    engine::RegisterType<UseTarget>("UseTarget");
    engine::RegisterType<VariantSelector>("VariantSelector");
    engine::RegisterType<WaterSurfaceMarker>("WaterSurfaceMarker");
}

}  // namespace brenloch
