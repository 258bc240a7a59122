/*
 * Swaps the music and holds the player in Begin, then undoes both in Finish. The link to the fight
 * is the defeat sequence's finished event, subscribed in OnEnable and removed in OnDisable, which
 * completes the step. Finish also has to work without a preceding Begin, so it sets the sound and
 * the player's state outright instead of restoring saved values.
 */
#include "src/gameplay/objectives/encounters/CollectObjective.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/creatures/sequences/DefeatSequence.h"
#include "src/gameplay/tasks/LevelTaskManager.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {

void CollectObjective::Reflect(engine::TypeBuilder<CollectObjective>& type) {
    type.Inherits<Objective>()
        .Field("defeatSequence", &CollectObjective::defeatSequence)
        .Field("rewardPrefab", &CollectObjective::rewardPrefab)
        .Field("rewardTarget", &CollectObjective::rewardTarget)
        .Field("hideOnFinish", &CollectObjective::hideOnFinish);
}
ENGINE_REFLECTION(CollectObjective);

void CollectObjective::OnEnable() {
    if (!HasRequiredReference(defeatSequence, *this, "defeat sequence"))
        return;
    // Remembers which sequence was subscribed to, so OnDisable removes the handler from that one
    // even if defeatSequence has been reassigned since.
    subscribed_ = defeatSequence;
    finishedHandler_ = subscribed_->Finished.Add(*this, [this] { CompleteStep(); });
}

void CollectObjective::OnDisable() {
    if (subscribed_ != nullptr)
        subscribed_->Finished.Remove(finishedHandler_);
    subscribed_ = nullptr;
}

void CollectObjective::Begin() {
    Objective::Begin();
    // Counterpart of the hiding in Finish: the object is made active for the fight in case it was
    // hidden.
    gameObject().SetActive(true);
    PlaySoundAt(kObjectiveSoundName, engine::Vector3::zero());
    StopSound(LevelTaskManager::kLevelSoundName);
    SetPlayerHeld(true);
}

void CollectObjective::Finish(bool notify) {
    // When Finish comes without Begin, the level sound may still be playing, so it is stopped here
    // before being started again below.
    StopSound(LevelTaskManager::kLevelSoundName);
    Objective::Finish(notify);
    if (hideOnFinish)
        gameObject().SetActive(false);
    StopSound(kObjectiveSoundName);
    PlaySoundAt(LevelTaskManager::kLevelSoundName, engine::Vector3::zero());
    SetPlayerHeld(false);
    LeaveReward();
}

void CollectObjective::SetPlayerHeld(bool held) {
    const engine::Ref<PlayerBody> player = PlayerBody::Instance();
    // Without a player body only the hold is skipped; the rest of Begin or Finish still runs.
    if (HasRequiredReference(player, *this, "player body"))
        player->SetKinematicHold(held);
}

void CollectObjective::LeaveReward() {
    if (!HasRequiredReference(rewardPrefab, *this, "reward prefab"))
        return;
    // The reward appears at the objective's position but keeps the prefab's rotation.
    const engine::Ref<engine::GameObject> reward =
        Instantiate(rewardPrefab->gameObject(), transform().position(), rewardPrefab->rotation());
    // Without a target the reward stays where it appeared.
    if (rewardTarget == nullptr)
        return;
    engine::TransformTweens::Jump(reward->transform(), rewardTarget->position(), kRewardJumpPower, 1,
                                  kRewardJumpSeconds)
        .SetEase(engine::Ease::Linear);
}

}  // namespace brenloch
