/*
 * Finds assets by type and address, running the type's loader only when no live copy is known. The
 * registry holds weak pointers, so an asset lives as long as its users hold it and is loaded anew
 * after that.
 */
#include "platform/core/AssetRegistry.h"

#include <map>
#include <unordered_map>

#include "platform/core/AssetError.h"
#include "platform/core/Prefab.h"
#include "platform/core/TextAsset.h"

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::type_index, AssetRegistry::Loader<Asset>> loaders;
    std::map<std::pair<std::type_index, AssetAddress>, std::weak_ptr<Asset>> loaded;
};

// Starts with the loaders of the asset types the core itself defines.
Registry& TheRegistry() {
    static Registry registry = [] {
        Registry built;
        built.loaders[typeid(TextAsset)] = TextAsset::Load;
        built.loaders[typeid(Prefab)] = Prefab::Load;
        return built;
    }();
    return registry;
}

}  // namespace

void AssetRegistry::RegisterErased(std::type_index type, ErasedLoader loader) {
    Registry& registry = TheRegistry();
    registry.loaders[type] = std::move(loader);
    // Forgets what the former loader made, so the next load goes through the new one; holders of
    // the old assets keep them.
    std::erase_if(registry.loaded, [type](const auto& entry) { return entry.first.first == type; });
}

std::shared_ptr<Asset> AssetRegistry::LoadErased(std::type_index type, const std::string& typeName,
                                                 const AssetAddress& address) {
    Registry& registry = TheRegistry();
    // A new key gets an empty entry, whose lock() gives null just as an expired one does. The
    // reference stays good while a loader adds other entries, since std::map does not move them.
    auto& cached = registry.loaded[{type, address}];
    if (auto asset = cached.lock())
        return asset;
    auto loader = registry.loaders.find(type);
    if (loader == registry.loaders.end())
        throw AssetError("no loader is registered for assets of type '" + typeName + "'");
    std::shared_ptr<Asset> asset = loader->second(address);
    if (asset == nullptr)
        throw AssetError("no asset at " + address.Describe());
    asset->address_ = address;
    cached = asset;
    return asset;
}

}  // namespace engine
