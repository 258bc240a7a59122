#include "src/gameplay/GameplayTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/gameplay/markers/WaterSurfaceMarker.h"
#include "src/gameplay/pointer/DragDeltaTracker.h"

namespace brenloch {

void RegisterGameplayTypes() {
    engine::RegisterType<DragDeltaTracker>("DragDeltaTracker");
    engine::RegisterType<WaterSurfaceMarker>("WaterSurfaceMarker");
}

}  // namespace brenloch
