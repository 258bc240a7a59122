/*
 * Loads a prefab by path on entry, in one blocking step, and finishes whether or not that worked.
 * The stored object tells success from failure: it is non-null only after a successful load, and
 * log affects just the messages.
 */
#include "src/coding/actions/spawning/LoadResourceAction.h"

#include "platform/content/Resources.h"
#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"

namespace brenloch {

void LoadResourceAction::Reflect(engine::TypeBuilder<LoadResourceAction>& type) {
    type.Field("path", &LoadResourceAction::path)
        .Field("storeObject", &LoadResourceAction::storeObject)
        .Field("log", &LoadResourceAction::log);
}
ENGINE_REFLECTION(LoadResourceAction);

void LoadResourceAction::Reset() {
    path = std::string();
    storeObject = {};
    log = false;
}

void LoadResourceAction::OnEnter() {
    Load();
    Finish();
}

void LoadResourceAction::Load() {
    // Clearing comes before the early returns, so an empty path or a missing prefab cannot leave
    // the result of an earlier run behind.
    storeObject.SetValue(nullptr);
    const std::string where = path.Value();
    if (where.empty()) {
        if (log.Value())
            engine::Debug::LogWarning("no resource path to load");
        return;
    }
    const engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(where);
    if (prefab == nullptr) {
        if (log.Value())
            engine::Debug::LogWarning("no resource prefab at " + where);
        return;
    }
    storeObject.SetValue(prefab);
    if (log.Value())
        engine::Debug::Log("loaded resource prefab " + where + ".");
}

}  // namespace brenloch
