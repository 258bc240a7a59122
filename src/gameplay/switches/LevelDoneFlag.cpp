/*
 * Looks up the level's saved record at start and writes one when the player enters; finding or
 * saving a record deactivates the object.
 */
#include "src/gameplay/switches/LevelDoneFlag.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/foundation/save/SaveStore.h"
#include "src/player/body/PlayerCollider.h"

namespace brenloch {

void LevelDoneFlag::Start() {
    level_ = SceneLoader::ActiveLevelNumber("LevelDoneFlag");
    if (SaveStore::FindLevelRecord(level_))
        gameObject().SetActive(false);
}

void LevelDoneFlag::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayerCollider(other))
        MarkDone();
}

void LevelDoneFlag::MarkDone() {
    // Files the record under the number Start stored, so a call before Start would save it under
    // the initial -1.
    SaveStore::SaveLevelRecord(Json(recordText), level_);
    gameObject().SetActive(false);
}

void LevelDoneFlag::Reflect(engine::TypeBuilder<LevelDoneFlag>& type) {
    type.Field("recordText", &LevelDoneFlag::recordText).Method("MarkDone", &LevelDoneFlag::MarkDone);
}
ENGINE_REFLECTION(LevelDoneFlag);

}  // namespace brenloch
