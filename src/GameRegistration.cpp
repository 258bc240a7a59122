// The game library's entry point: the player calls it once after loading libBrenloch.so,
// before the first scene loads, so the game's types are known to the engine by name
// (engine::RegisterType<T>("Name") for each component type).
#include "foundation/AudioManager.h"
#include "foundation/DialogPopup.h"
#include "foundation/HoldProgressWidget.h"
#include "foundation/ResourceBank.h"
#include "foundation/UiModeController.h"
#include "foundation/UiWindow.h"
#include "foundation/WindowManager.h"
#include "platform/core/TypeRegistry.h"
#include "ui/CanvasAutoDisable.h"
#include "ui/HealthBar.h"
#include "ui/HealthBarIcon.h"

extern "C" void BrenlochRegisterTypes() {
    // Windows, modes, sounds and resources.
    engine::RegisterType<brenloch::UiWindow>("UiWindow");
    engine::RegisterType<brenloch::WindowManager>("WindowManager");
    engine::RegisterType<brenloch::DialogPopup>("DialogPopup");
    engine::RegisterType<brenloch::HoldProgressWidget>("HoldProgressWidget");
    engine::RegisterType<brenloch::UiModeController>("UiModeController");
    engine::RegisterType<brenloch::AudioManager>("AudioManager");
    engine::RegisterType<brenloch::ResourceBank>("ResourceBank");
    engine::RegisterType<brenloch::CanvasAutoDisable>("CanvasAutoDisable");
    engine::RegisterType<brenloch::HealthBar>("HealthBar");
    engine::RegisterType<brenloch::HealthBarIcon>("HealthBarIcon");
}
