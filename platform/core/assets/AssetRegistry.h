#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>

#include "platform/core/assets/Asset.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/TypeRegistry.h"

namespace engine {

// The loaders of the asset types, one per type, and the assets loaded so far. Each asset type registers
// its loader when its platform area starts; a field of type std::shared_ptr<T> then reads its address
// from a scene and gets the asset through here. An asset stays cached while something holds it, so
// references to one address share one asset. Engine objects that are assets (clips, mixers) load the
// same way into Ref<T> fields and stay cached until they are destroyed.
class AssetRegistry {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const AssetAddress& address)>;

    // Replaces the loader of T. The loader throws AssetError when it cannot give the asset.
    template <class T>
    requires std::is_base_of_v<Asset, T>
    static void Register(Loader<T> loader) {
        RegisterErased(typeid(T), [loader = std::move(loader)](const AssetAddress& address) {
            return std::shared_ptr<Asset>(loader(address));
        });
    }

    // The asset of type T at `address`; throws AssetError when there is no loader or the load fails.
    template <class T>
    requires std::is_base_of_v<Asset, T>
    static std::shared_ptr<T> Load(const AssetAddress& address) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), TypeRegistry::Of<T>().name(), address));
    }

    template <class T>
    using ObjectLoader = std::function<Ref<T>(const AssetAddress& address)>;

    // Replaces the loader of the engine object type T; the loader throws AssetError when it cannot give one.
    template <class T>
    requires std::is_base_of_v<Object, T>
    static void RegisterObject(ObjectLoader<T> loader) {
        RegisterObjectErased(typeid(T), [loader = std::move(loader)](const AssetAddress& address) {
            return Ref<Object>(loader(address));
        });
    }

    // The engine object of type T at `address`; throws AssetError when there is no loader or the load fails.
    template <class T>
    requires std::is_base_of_v<Object, T>
    static Ref<T> LoadObject(const AssetAddress& address) {
        return RefCast<T>(LoadObjectErased(typeid(T), TypeRegistry::Of<T>().name(), address));
    }

    // Where a loaded engine object came from; none for an object that was not loaded as an asset.
    static std::optional<AssetAddress> AddressOf(const Object& object);

private:
    using ErasedObjectLoader = std::function<Ref<Object>(const AssetAddress&)>;

    static void RegisterObjectErased(std::type_index type, ErasedObjectLoader loader);
    static Ref<Object> LoadObjectErased(std::type_index type, const std::string& typeName,
                                        const AssetAddress& address);

    using ErasedLoader = std::function<std::shared_ptr<Asset>(const AssetAddress&)>;

    static void RegisterErased(std::type_index type, ErasedLoader loader);
    static std::shared_ptr<Asset> LoadErased(std::type_index type, const std::string& typeName,
                                             const AssetAddress& address);
};

}  // namespace engine
