#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// Unlocks one of the player's abilities for good: collecting it saves the ability's unlock entry, has
// the player's state for that ability reload it (so the ability is usable at once) and hides the pickup.
class AbilityUnlockPickup : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(AbilityUnlockPickup);

    // For scene events. Without a player body or a state for the ability the unlock is still saved and
    // the pickup still goes; the missing state is logged.
    void Collect();

    // The ability's state id in the player body's state table.
    int ability = 0;
};

}  // namespace brenloch
