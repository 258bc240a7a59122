#include "src/camera/CameraTypes.h"
#include "src/coding/CodingTypes.h"
#include "src/foundation/FoundationTypes.h"
#include "src/gameplay/GameplayTypes.h"
#include "src/level/LevelTypes.h"
#include "src/player/PlayerTypes.h"
#include "src/ui/GameUiTypes.h"

// The game library's entry point: the player calls it once after loading libBrenloch.so, before the
// first scene loads, so the game's types are known to the engine by the names scenes use. Each
// subsystem registers its own components beside them.
extern "C" void BrenlochRegisterTypes() {
    brenloch::RegisterFoundationTypes();
    brenloch::RegisterCodingTypes();
    brenloch::RegisterLevelTypes();
    brenloch::RegisterPlayerTypes();
    brenloch::RegisterGameplayTypes();
    brenloch::RegisterGameUiTypes();
    brenloch::RegisterCameraTypes();
}
