#include "src/foundation/windows/WindowTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/foundation/windows/DialogPopup.h"
#include "src/foundation/windows/HoldProgressWidget.h"
#include "src/foundation/windows/UiModeController.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/foundation/windows/WindowManager.h"

namespace brenloch {

void RegisterWindowTypes() {
    engine::RegisterType<UiWindow>("UiWindow");
    engine::RegisterType<WindowManager>("WindowManager");
    engine::RegisterType<DialogPopup>("DialogPopup");
    engine::RegisterType<HoldProgressWidget>("HoldProgressWidget");
    engine::RegisterType<UiModeController>("UiModeController");
}

}  // namespace brenloch
