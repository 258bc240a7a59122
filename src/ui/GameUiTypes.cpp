#include "src/ui/GameUiTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/ui/account/AccountTypes.h"
#include "src/ui/hud/HealthBar.h"
#include "src/ui/hud/HealthBarIcon.h"
#include "src/ui/hud/ObjectiveWindow.h"
#include "src/ui/widgets/CanvasAutoDisable.h"
#include "src/ui/windows/InfoWindow.h"
#include "src/ui/windows/MessageWindow.h"
#include "src/ui/windows/PlatformHintWindow.h"
#include "src/ui/windows/VideoSurface.h"
#include "src/ui/windows/VideoWindow.h"

namespace brenloch {

void RegisterGameUiTypes() {
    engine::RegisterType<CanvasAutoDisable>("CanvasAutoDisable");
    engine::RegisterType<HealthBar>("HealthBar");
    engine::RegisterType<HealthBarIcon>("HealthBarIcon");
    engine::RegisterType<ObjectiveWindow>("ObjectiveWindow");
    engine::RegisterType<MessageWindow>("MessageWindow");
    engine::RegisterType<InfoWindow>("InfoWindow");
    engine::RegisterType<PlatformHintWindow>("PlatformHintWindow");
    engine::RegisterType<VideoWindow>("VideoWindow");
    engine::RegisterType<VideoSurface>("VideoSurface");
    RegisterAccountTypes();
}

}  // namespace brenloch
