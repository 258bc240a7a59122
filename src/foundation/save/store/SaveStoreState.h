#pragma once

#include "src/foundation/save/store/EncryptedValueStore.h"
#include "src/foundation/save/store/LevelCheckText.h"
#include "src/foundation/save/store/PendingChanges.h"
#include "src/foundation/save/store/ProfileStore.h"
#include "src/foundation/save/store/RecordLists.h"
#include "src/foundation/save/store/ResourceAutosave.h"

namespace brenloch {

// Everything the save store keeps between calls, made from the installation settings (the save key and
// IV, the check templates). Dropping it and making a new one gives a fresh store over the same
// preferences.
struct SaveStoreState {
    SaveStoreState();

    LevelCheckText checkText;
    EncryptedValueStore values;
    RecordLists lists{values};
    ProfileStore profile{values};
    PendingChanges pending{values};
    ResourceAutosave autosave{lists, profile};
};

}  // namespace brenloch
