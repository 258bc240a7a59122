#include "src/gameplay/GameplayTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/gameplay/effects/SurfaceEffectProbe.h"
#include "src/gameplay/health/Health.h"
#include "src/gameplay/markers/PressReleaseSource.h"
#include "src/gameplay/markers/WaterSurfaceMarker.h"
#include "src/gameplay/messages/MessageTrigger.h"
#include "src/gameplay/messages/WindowStation.h"
#include "src/gameplay/objectives/EventCountObjective.h"
#include "src/gameplay/objectives/MessageObjective.h"
#include "src/gameplay/objectives/Objective.h"
#include "src/gameplay/objectives/ObjectiveSequence.h"
#include "src/gameplay/objectives/TriggerEnterObjective.h"
#include "src/gameplay/objectives/TriggerZoneObjective.h"
#include "src/gameplay/pointer/DragDeltaTracker.h"
#include "src/gameplay/targets/SplineSpeedControl.h"
#include "src/gameplay/targets/SwingPoint.h"
#include "src/gameplay/targets/UseTarget.h"
#include "src/gameplay/variants/LevelSkip.h"
#include "src/gameplay/variants/VariantSelector.h"

namespace brenloch {

void RegisterGameplayTypes() {
    engine::RegisterType<DragDeltaTracker>("DragDeltaTracker");
    engine::RegisterType<Health>("Health");
    engine::RegisterType<EventCountObjective>("EventCountObjective");
    engine::RegisterType<Objective>("Objective");
    engine::RegisterType<ObjectiveSequence>("ObjectiveSequence");
    engine::RegisterType<TriggerEnterObjective>("TriggerEnterObjective");
    engine::RegisterType<TriggerZoneObjective>("TriggerZoneObjective");
    engine::RegisterType<SurfaceEffectProbe>("SurfaceEffectProbe");
    engine::RegisterType<LevelSkip>("LevelSkip");
    engine::RegisterType<MessageTrigger>("MessageTrigger");
    engine::RegisterType<WindowStation>("WindowStation");
    engine::RegisterType<MessageObjective>("MessageObjective");
    engine::RegisterType<PressReleaseSource>("PressReleaseSource");
    engine::RegisterType<SplineSpeedControl>("SplineSpeedControl");
    engine::RegisterType<SwingPoint>("SwingPoint");
    engine::RegisterType<UseTarget>("UseTarget");
    engine::RegisterType<VariantSelector>("VariantSelector");
    engine::RegisterType<WaterSurfaceMarker>("WaterSurfaceMarker");
}

}  // namespace brenloch
