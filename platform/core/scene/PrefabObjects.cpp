/*
 * Builds dormant game objects from prefab documents by running the scene reader with waking off
 * and World::kPrefabScene as the scene.
 */
#include "platform/core/scene/PrefabObjects.h"

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/TextAsset.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/World.h"
#include "platform/core/scene/Prefab.h"
#include "platform/core/scene/PrefabLoadChain.h"
#include "platform/core/scene/SceneFileReader.h"

namespace engine {

Ref<GameObject> PrefabObjects::Load(const AssetAddress& address) {
    // Held until the objects are built, because reading their fields can load further prefabs,
    // which must find this file in the chain.
    const PrefabLoadChain::Scope loading(TextAsset::RequirePath(address));
    const std::shared_ptr<Prefab> prefab = Prefab::Load(address);
    return FromDocument(prefab->document(), prefab->source());
}

Ref<GameObject> PrefabObjects::FromDocument(const nlohmann::json& document, const std::string& source) {
    const auto roots =
        SceneFileReader::Load(document, source, {.sceneHandle = World::kPrefabScene, .wake = false});
    if (roots.empty())
        throw AssetError("'" + source + "' holds no game object");
    return Ref<GameObject>(roots.front());
}

}  // namespace engine
