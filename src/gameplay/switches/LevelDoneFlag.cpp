#include "src/gameplay/switches/LevelDoneFlag.h"

#include <stdexcept>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/physics/colliders/Collider.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/foundation/save/SaveStore.h"
#include "src/player/body/PlayerCollider.h"

namespace brenloch {
namespace {

// A number too long for the level type names no level: the flag then acts as in a scene without one.
int LevelOfScene(const std::string& sceneName) {
    try {
        return SceneLoader::ParseLevelNumber(sceneName);
    } catch (const std::out_of_range&) {
        engine::Debug::LogError("LevelDoneFlag: the level number in scene " + sceneName +
                                " is too large; using level -1");
        return -1;
    }
}

}  // namespace

void LevelDoneFlag::Start() {
    level_ = LevelOfScene(engine::SceneManager::GetActiveScene().name());
    if (SaveStore::FindLevelRecord(level_))
        gameObject().SetActive(false);
}

void LevelDoneFlag::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayerCollider(other))
        MarkDone();
}

void LevelDoneFlag::MarkDone() {
    SaveStore::SaveLevelRecord(Json(recordText), level_);
    gameObject().SetActive(false);
}

void LevelDoneFlag::Reflect(engine::TypeBuilder<LevelDoneFlag>& type) {
    type.Field("recordText", &LevelDoneFlag::recordText).Method("MarkDone", &LevelDoneFlag::MarkDone);
}
ENGINE_REFLECTION(LevelDoneFlag);

}  // namespace brenloch
