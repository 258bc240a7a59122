/*
 * Builds the save store from the game settings, then passes the stored session token, empty when
 * signed out, to the pending snapshots.
 */
#include "src/foundation/save/store/SaveStoreState.h"

#include "src/foundation/settings/GameSettings.h"

namespace brenloch {

SaveStoreState::SaveStoreState()
    : checkText(GameSettings::CheckTemplates()),
      values(GameSettings::SaveKey(), GameSettings::SaveInitialisationVector()) {
    pending.AdoptUnmarkedSnapshots(profile.SessionToken());
}

}  // namespace brenloch
