/*
 * Walks a list of names on entry, instantiates a prefab for each usable one and finishes in the
 * same call. OnEnter filters the names, and SpawnNamed handles one at a time, reading the folder,
 * parent and placement afresh for each. A name listed twice is spawned twice. The action keeps no
 * reference to the instances it makes.
 */
#include "src/coding/actions/spawning/SpawnResourcesByNamesAction.h"

#include "platform/content/Resources.h"
#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"
#include "src/coding/actions/spawning/PrefabPath.h"

namespace brenloch {

void SpawnResourcesByNamesAction::Reflect(engine::TypeBuilder<SpawnResourcesByNamesAction>& type) {
    type.Field("prefabNames", &SpawnResourcesByNamesAction::prefabNames)
        .Field("folder", &SpawnResourcesByNamesAction::folder)
        .Field("parent", &SpawnResourcesByNamesAction::parent)
        .Field("position", &SpawnResourcesByNamesAction::position)
        .Field("localPosition", &SpawnResourcesByNamesAction::localPosition)
        .Field("resetScale", &SpawnResourcesByNamesAction::resetScale)
        .Field("warnMissing", &SpawnResourcesByNamesAction::warnMissing);
}
ENGINE_REFLECTION(SpawnResourcesByNamesAction);

void SpawnResourcesByNamesAction::Reset() {
    prefabNames = {};
    folder = std::string();
    parent = {};
    position = engine::Vector3::zero();
    localPosition = false;
    resetScale = true;
    warnMissing = true;
}

void SpawnResourcesByNamesAction::OnEnter() {
    for (const engine::FsmValue& value : prefabNames.Values()) {
        const std::optional<std::string> name = ArrayValues::TextOf(value);
        if (name.has_value() && !name->empty())
            SpawnNamed(*name);
    }
    Finish();
}

void SpawnResourcesByNamesAction::SpawnNamed(const std::string& name) {
    const std::string path = PrefabPath::Join(folder.Value(), name);
    const engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(path);
    if (prefab == nullptr) {
        // The setting silences only the message; the name is skipped either way.
        if (warnMissing.Value())
            engine::Debug::LogWarning("no resource prefab named '" + name + "' at " + path);
        return;
    }
    const engine::Ref<engine::GameObject> instance = engine::Object::Instantiate(*prefab);
    engine::Transform& transform = instance->transform();
    const engine::Ref<engine::GameObject> holder = parent.Value();
    const bool local = localPosition.Value();
    // For world placement the instance keeps its world pose while it is attached; for local
    // placement it keeps its local values, so its rotation and scale become relative to the
    // parent.
    if (holder != nullptr)
        transform.SetParent(&holder->transform(), !local);
    // Without a parent localPosition has no effect. With an unrotated, unscaled parent at (0, 5,
    // 0) and position (0, 1, 0), the instance ends at world y 6 when local and at y 1 when not.
    if (holder != nullptr && local)
        transform.SetLocalPosition(position.Value());
    else
        transform.SetPosition(position.Value());
    // Comes after the parenting, which can change the local scale in order to preserve the world
    // one. The scale set is local, so under a parent scaled by 2 the instance still appears at
    // twice its unit size.
    if (resetScale.Value())
        transform.SetLocalScale(engine::Vector3::one());
}

}  // namespace brenloch
