/*
 * Spawns on entry and then scales the instance up over the following updates. Spawn records the
 * instance's full scale in targetScale_ before flattening it to zero, and OnUpdate works from
 * spawned_ and targetScale_ until the gap is closed. OnEnter finishes the action only when no
 * instance was made; otherwise the finish comes from OnUpdate.
 */
#include "src/coding/actions/spawning/SpawnAndGrowAction.h"

#include <algorithm>

#include "platform/content/Resources.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"

namespace brenloch {

void SpawnAndGrowAction::Reflect(engine::TypeBuilder<SpawnAndGrowAction>& type) {
    type.Field("prefabPath", &SpawnAndGrowAction::prefabPath)
        .Field("parent", &SpawnAndGrowAction::parent)
        .Field("position", &SpawnAndGrowAction::position)
        .Field("rotation", &SpawnAndGrowAction::rotation)
        .Field("store", &SpawnAndGrowAction::store)
        .Field("growSpeed", &SpawnAndGrowAction::growSpeed);
}
ENGINE_REFLECTION(SpawnAndGrowAction);

void SpawnAndGrowAction::Reset() {
    prefabPath = {};
    parent = {};
    position = {};
    rotation = {};
    store = {};
    growSpeed = 5.0f;
}

void SpawnAndGrowAction::OnEnter() {
    // Drops the instance of an earlier entry, so that a failed spawn leaves none behind.
    spawned_ = nullptr;
    if (!Spawn())
        Finish();
}

bool SpawnAndGrowAction::Spawn() {
    const std::string path = prefabPath.Value();
    if (path.empty()) {
        LogError("no prefab path to spawn");
        return false;
    }
    const engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(path);
    if (prefab == nullptr) {
        LogWarning("no resource prefab at '" + path + "' to spawn");
        return false;
    }
    const engine::Transform& own = prefab->transform();
    // Position and rotation fall back separately, so one may be set while the other comes from the
    // prefab.
    const engine::Vector3 place = position.IsNone() ? own.position() : position.Value();
    const engine::Quaternion turn = rotation.IsNone() ? own.rotation() : rotation.Value();
    const engine::Ref<engine::GameObject> holder = parent.Value();
    spawned_ =
        engine::Object::Instantiate(*prefab, place, turn, holder != nullptr ? &holder->transform() : nullptr);
    // Must be read before the scale is zeroed, else the growth would aim at zero.
    targetScale_ = spawned_->transform().localScale();
    spawned_->transform().SetLocalScale(engine::Vector3::zero());
    store.SetValue(spawned_);
    return true;
}

void SpawnAndGrowAction::OnUpdate() {
    if (spawned_ == nullptr) {
        Finish();
        return;
    }
    engine::Transform& transform = spawned_->transform();
    // With growSpeed 5 and a frame of 0.02 s, t is 0.1: towards a target of 1 the scale goes from
    // 0 to 0.1, then to 0.19. The clamp makes a long frame land on the target instead of
    // overshooting it.
    const float t = std::clamp(engine::Time::deltaTime() * growSpeed.Value(), 0.0f, 1.0f);
    const engine::Vector3 current = transform.localScale();
    const engine::Vector3 next = current + (targetScale_ - current) * t;
    // The steps shrink with the remaining gap and need not reach the target exactly, so the last
    // bit is snapped.
    if (engine::Vector3::Distance(next, targetScale_) < kCloseEnough) {
        transform.SetLocalScale(targetScale_);
        Finish();
        return;
    }
    transform.SetLocalScale(next);
}

}  // namespace brenloch
