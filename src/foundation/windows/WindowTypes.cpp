/*
 * Ties the window classes to the names by which scenes and prefabs refer to them. It runs one
 * registration per class and creates no windows itself; a new window component needs both its
 * include here and a line in the function.
 */
#include "src/foundation/windows/WindowTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/foundation/windows/CanvasAutoDisable.h"
#include "src/foundation/windows/DialogPopup.h"
#include "src/foundation/windows/HealthBar.h"
#include "src/foundation/windows/HealthBarIcon.h"
#include "src/foundation/windows/HoldProgressWidget.h"
#include "src/foundation/windows/UiModeController.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/foundation/windows/WindowManager.h"

namespace brenloch {

void RegisterWindowTypes() {
    engine::RegisterType<UiWindow>("UiWindow");
    // RescueCarrier reaches this class through its Instance, to open and close the curtain window.
    engine::RegisterType<WindowManager>("WindowManager");
    engine::RegisterType<DialogPopup>("DialogPopup");
    engine::RegisterType<HoldProgressWidget>("HoldProgressWidget");
    engine::RegisterType<UiModeController>("UiModeController");
    engine::RegisterType<CanvasAutoDisable>("CanvasAutoDisable");
    engine::RegisterType<HealthBar>("HealthBar");
    engine::RegisterType<HealthBarIcon>("HealthBarIcon");
}

}  // namespace brenloch
