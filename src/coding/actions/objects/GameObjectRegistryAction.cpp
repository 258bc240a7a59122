/*
 * Keeps one table from names to game objects and applies one operation to it per run. Every
 * instance reaches the same table through TheRegistry, so an object stored by one action can be
 * read by another. A run happens on entry and, with everyFrame, on each update.
 */
#include "src/coding/actions/objects/GameObjectRegistryAction.h"

#include <functional>
#include <map>
#include <string>

#include "platform/core/loop/ClearedOnReset.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"

namespace brenloch {

namespace {

using Registry = std::map<std::string, engine::Ref<engine::GameObject>, std::less<>>;

// Lives for the whole run; an engine reset empties it.
Registry& TheRegistry() {
    // A function-local static is built on the first call, so the table exists whichever action
    // runs first.
    static engine::ClearedOnReset<Registry> registry;
    return *registry;
}

}  // namespace

void GameObjectRegistryAction::Reflect(engine::TypeBuilder<GameObjectRegistryAction>& type) {
    type.Field("operation", &GameObjectRegistryAction::operation)
        .Field("key", &GameObjectRegistryAction::key)
        .Field("gameObject", &GameObjectRegistryAction::gameObject)
        .Field("notFoundEvent", &GameObjectRegistryAction::notFoundEvent)
        .Field("everyFrame", &GameObjectRegistryAction::everyFrame);
}
ENGINE_REFLECTION(GameObjectRegistryAction);

void GameObjectRegistryAction::Reset() {
    operation = 0;
    key = engine::FsmString(std::string());
    gameObject = {};
    notFoundEvent = {};
    everyFrame = false;
}

void GameObjectRegistryAction::OnEnter() {
    Run();
    if (!everyFrame)
        Finish();
}

void GameObjectRegistryAction::OnUpdate() {
    Run();
}

void GameObjectRegistryAction::Run() {
    const std::string name = key.Value();
    if (name.empty())
        return;
    Registry& registry = TheRegistry();
    // operation is a plain int, and a value outside 0 to 3 matches no case, so the run does
    // nothing.
    switch (static_cast<RegistryOperation>(operation)) {
        case RegistryOperation::Set:
            // Replaces an existing entry, so the last set for a name wins.
            registry[name] = gameObject.Value();
            break;
        case RegistryOperation::Get:
            // When the key is absent, gameObject keeps its old value and only the event tells the
            // machine so. An entry that was set to none still counts as found.
            if (const auto found = registry.find(name); found != registry.end())
                gameObject.SetValue(found->second);
            else
                fsm().Event(notFoundEvent);
            break;
        case RegistryOperation::Remove:
            registry.erase(name);
            break;
        case RegistryOperation::Clear:
            registry.clear();
            break;
    }
}

}  // namespace brenloch
