#include "src/ui/GameUiTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/ui/account/AccountTypes.h"
#include "src/ui/hud/HealthBar.h"
#include "src/ui/hud/HealthBarIcon.h"
#include "src/ui/widgets/CanvasAutoDisable.h"

namespace brenloch {

void RegisterGameUiTypes() {
    engine::RegisterType<CanvasAutoDisable>("CanvasAutoDisable");
    engine::RegisterType<HealthBar>("HealthBar");
    engine::RegisterType<HealthBarIcon>("HealthBarIcon");
    RegisterAccountTypes();
}

}  // namespace brenloch
