/*
 * Builds the store's state, reading check templates, key and initialisation vector from the game
 * settings.
 */
#include "src/foundation/save/SaveStoreState.h"

#include "src/foundation/settings/GameSettings.h"

namespace brenloch {

SaveStoreState::SaveStoreState()
    : checkText(GameSettings::CheckTemplates()),
      values(GameSettings::SaveKey(), GameSettings::SaveInitialisationVector()) {}

}  // namespace brenloch
