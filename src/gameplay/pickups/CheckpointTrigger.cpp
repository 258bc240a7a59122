/*
 * Records a respawn point when a player collider enters the trigger. OnTriggerEnter applies the
 * cooldown and Save does the work: it builds the record, stores it, gives the feedback and
 * restarts the cooldown. The cooldown guards only the trigger route, so a direct call to Save
 * stores at once.
 */
#include "src/gameplay/pickups/CheckpointTrigger.h"

#include "platform/animation/Animator.h"
#include "platform/core/app/Debug.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/physics/colliders/Collider.h"
#include "src/foundation/audio/SoundNames.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/foundation/save/SaveStore.h"
#include "src/player/body/PlayerCollider.h"

namespace brenloch {

void CheckpointTrigger::Start() {
    animator_ = GetComponent<engine::Animator>();
}

void CheckpointTrigger::OnTriggerEnter(engine::Collider& other) {
    // A save at 100 seconds blocks entries until 160. lastSaveTime_ starts at -60, so even an
    // entry at time 0 gives 60, which is not below the limit, and saves.
    if (engine::Time::time() - lastSaveTime_ < kCoolDownSeconds)
        return;
    if (IsPlayerCollider(other))
        Save();
}

void CheckpointTrigger::Save() {
    // Returning here leaves lastSaveTime_ untouched, so a failed save starts no cooldown and the
    // next entry tries again.
    if (savePoint == nullptr) {
        engine::Debug::LogError("Checkpoint '" + identifier + "' has no save point");
        return;
    }
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    const engine::Vector3 position = savePoint->position();
    CheckpointRecord record;
    record.level = SceneLoader::ActiveLevelNumber("Checkpoint '" + identifier + "'");
    record.sceneName = scene;
    record.id = identifier;
    record.position = SavedPosition{position.x, position.y, position.z};
    SaveStore::SaveCheckpoint(std::move(record));
    // The animator is optional; the record is stored and the sound played without it.
    if (animator_ != nullptr)
        animator_->SetTrigger(kSavedTrigger);
    PlaySoundAt(SoundNames::kCheckpoint, transform().position());
    lastSaveTime_ = engine::Time::time();
}

void CheckpointTrigger::Reflect(engine::TypeBuilder<CheckpointTrigger>& type) {
    type.Field("identifier", &CheckpointTrigger::identifier)
        .Field("savePoint", &CheckpointTrigger::savePoint);
}
ENGINE_REFLECTION(CheckpointTrigger);

}  // namespace brenloch
