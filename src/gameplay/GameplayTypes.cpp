#include "src/gameplay/GameplayTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/gameplay/effects/SurfaceEffectProbe.h"
#include "src/gameplay/health/Health.h"
#include "src/gameplay/indicators/IndicatorTarget.h"
#include "src/gameplay/indicators/IndicatorWidget.h"
#include "src/gameplay/indicators/IndicatorWidgetPool.h"
#include "src/gameplay/indicators/OffscreenIndicatorManager.h"
#include "src/gameplay/markers/PressReleaseSource.h"
#include "src/gameplay/markers/WaterSurfaceMarker.h"
#include "src/gameplay/pointer/DragDeltaTracker.h"
#include "src/gameplay/targets/SplineSpeedControl.h"
#include "src/gameplay/targets/SwingPoint.h"
#include "src/gameplay/targets/UseTarget.h"
#include "src/gameplay/variants/VariantSelector.h"

namespace brenloch {

void RegisterGameplayTypes() {
    engine::RegisterType<DragDeltaTracker>("DragDeltaTracker");
    engine::RegisterType<Health>("Health");
    engine::RegisterType<IndicatorTarget>("IndicatorTarget");
    engine::RegisterType<IndicatorWidget>("IndicatorWidget");
    engine::RegisterType<IndicatorWidgetPool>("IndicatorWidgetPool");
    engine::RegisterType<OffscreenIndicatorManager>("OffscreenIndicatorManager");
    engine::RegisterType<SurfaceEffectProbe>("SurfaceEffectProbe");
    engine::RegisterType<PressReleaseSource>("PressReleaseSource");
    engine::RegisterType<SplineSpeedControl>("SplineSpeedControl");
    engine::RegisterType<SwingPoint>("SwingPoint");
    engine::RegisterType<UseTarget>("UseTarget");
    engine::RegisterType<VariantSelector>("VariantSelector");
    engine::RegisterType<WaterSurfaceMarker>("WaterSurfaceMarker");
}

}  // namespace brenloch
