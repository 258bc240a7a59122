/*
 * Writes an ability unlock to the save store and then brings the live player state in line with
 * it. The save does not depend on a player being present.
 */
#include "src/gameplay/pickups/AbilityUnlockPickup.h"

#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/save/SaveStore.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/framework/SelectableState.h"

namespace brenloch {

void AbilityUnlockPickup::Collect() {
    // The entry has to be saved before RefreshUnlocked runs, because the state reloads its unlock
    // from it; the other order would leave the ability locked for now.
    SaveStore::SaveProgressEntry(ProgressEntry{SelectableState::UnlockKey(ability), true});
    const auto body = PlayerBody::Instance();
    const auto state = body != nullptr ? body->GetStateById(ability) : nullptr;
    if (state != nullptr)
        state->RefreshUnlocked();
    else
        engine::Debug::LogError("Unlock pickup found no player state for ability " + std::to_string(ability));
    gameObject().SetActive(false);
}

void AbilityUnlockPickup::Reflect(engine::TypeBuilder<AbilityUnlockPickup>& type) {
    type.Field("ability", &AbilityUnlockPickup::ability).Method("Collect", &AbilityUnlockPickup::Collect);
}
ENGINE_REFLECTION(AbilityUnlockPickup);

}  // namespace brenloch
