/*
 * Finds assets and engine objects by type and address, loading each through the loader of its type
 * and handing out the cached one while it lasts. Shared assets and engine objects take two
 * parallel paths through one registry: look in the cache, run the loader, refuse null, then record
 * the address and the result. Assets are cached by weak pointer, so the cache does not keep them
 * alive. A component type without a loader of its own is served from the prefab at the address,
 * through the game object path.
 */
#include "platform/core/assets/AssetRegistry.h"

#include <map>
#include <unordered_map>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/TextAsset.h"
#include "platform/core/object/Component.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/ReflectedMembers.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/core/scene/Prefab.h"
#include "platform/core/scene/PrefabObjects.h"

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::type_index, AssetRegistry::Loader<Asset>> loaders;
    // The type is part of the key, so one address can hold several entries: a prefab loaded as a
    // game object and as a component of its root has two in loadedObjects.
    std::map<std::pair<std::type_index, AssetAddress>, std::weak_ptr<Asset>> loaded;
    std::unordered_map<std::type_index, AssetRegistry::ObjectLoader<Object>> objectLoaders;
    std::map<std::pair<std::type_index, AssetAddress>, Ref<Object>> loadedObjects;
    // By instance id. Replacing a loader leaves these entries in place, so AddressOf still answers
    // for objects the old loader made.
    std::unordered_map<int, AssetAddress> objectAddresses;
};

AssetError NoLoader(const std::string& typeName) {
    return AssetError("no loader is registered for assets of type '" + typeName + "'");
}

// Starts with the loaders of the asset types the core itself defines, and of game objects from prefabs.
Registry& TheRegistry() {
    static Registry registry = [] {
        Registry built;
        built.loaders[typeid(TextAsset)] = TextAsset::Load;
        built.loaders[typeid(Prefab)] = Prefab::Load;
        built.objectLoaders[typeid(GameObject)] = [](const AssetAddress& address) {
            return Ref<Object>(PrefabObjects::Load(address));
        };
        return built;
    }();
    return registry;
}

// The component type named `typeName`, or null when it is no component type.
const TypeInfo* ComponentType(const std::string& typeName) {
    const TypeInfo* type = TypeRegistry::Find(typeName);
    return type != nullptr && ReflectedMembers::IsComponentType(*type) ? type : nullptr;
}

// A component field naming a prefab gets the component of its type on the prefab's dormant root, so that
// instances of it are live clones of the whole prefab.
Ref<Object> PrefabRootComponent(const TypeInfo& type, const GameObject& root, const AssetAddress& address) {
    if (Ref<Component> component = ReflectedMembers::GetComponent(root, type))
        return Ref<Object>(component.get());
    throw AssetError("the prefab at " + address.Describe() + " has no '" + type.name() + "' on its root");
}

}  // namespace

void AssetRegistry::RegisterErased(std::type_index type, ErasedLoader loader) {
    Registry& registry = TheRegistry();
    registry.loaders[type] = std::move(loader);
    // Forgets what the old loader made, so the next load runs the new one; assets still held
    // elsewhere live on unchanged.
    std::erase_if(registry.loaded, [type](const auto& entry) { return entry.first.first == type; });
}

std::shared_ptr<Asset> AssetRegistry::LoadErased(std::type_index type, const std::string& typeName,
                                                 const AssetAddress& address) {
    Registry& registry = TheRegistry();
    // A first load adds an empty entry here. References into a std::map stay valid while other
    // entries are added, so `cached` survives a loader that loads further assets. If the load
    // throws, the entry stays empty and the next call tries again.
    auto& cached = registry.loaded[{type, address}];
    if (auto asset = cached.lock())
        return asset;
    auto loader = registry.loaders.find(type);
    if (loader == registry.loaders.end())
        throw NoLoader(typeName);
    std::shared_ptr<Asset> asset = loader->second(address);
    if (asset == nullptr)
        throw AssetError("no asset at " + address.Describe());
    asset->address_ = address;
    cached = asset;
    return asset;
}

void AssetRegistry::RegisterObjectErased(std::type_index type, ErasedObjectLoader loader) {
    Registry& registry = TheRegistry();
    registry.objectLoaders[type] = std::move(loader);
    std::erase_if(registry.loadedObjects, [type](const auto& entry) { return entry.first.first == type; });
}

Ref<Object> AssetRegistry::LoadObjectErased(std::type_index type, const std::string& typeName,
                                            const AssetAddress& address) {
    Registry& registry = TheRegistry();
    Ref<Object>& cached = registry.loadedObjects[{type, address}];
    if (cached != nullptr)
        return cached;
    Ref<Object> object;
    // A registered loader wins over the prefab route. On that route the nested LoadObject caches
    // the game object under the same address, so another component type asked for there gets the
    // same root.
    if (auto loader = registry.objectLoaders.find(type); loader != registry.objectLoaders.end())
        object = loader->second(address);
    else if (const TypeInfo* component = ComponentType(typeName))
        object = PrefabRootComponent(*component, *LoadObject<GameObject>(address), address);
    else
        throw NoLoader(typeName);
    if (object == nullptr)
        throw AssetError("no asset at " + address.Describe());
    // For a component this is the component's own id; the nested load has already recorded its
    // game object's.
    registry.objectAddresses[object->GetInstanceID()] = address;
    cached = object;
    return object;
}

std::optional<AssetAddress> AssetRegistry::AddressOf(const Object& object) {
    const auto& addresses = TheRegistry().objectAddresses;
    const auto found = addresses.find(object.GetInstanceID());
    if (found == addresses.end())
        return std::nullopt;
    return found->second;
}

}  // namespace engine
