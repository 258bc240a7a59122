/*
 * Loads a prefab by turning the caller's short path into a content path, checking it and handing
 * it to the asset registry.
 */
#include "platform/content/Resources.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/core/app/Debug.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/AssetRegistry.h"
#include "platform/core/assets/ContainedPath.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/GameObject.h"

namespace engine {

template <>
Ref<GameObject> Resources::Load<GameObject>(std::string_view path) {
    const std::string inResources = std::string(path) + kPrefabSuffix;
    const std::string relative = std::string(kFolder) + "/" + inResources;
    const std::optional<std::filesystem::path> file = ContentFolder::Resolve(relative);
    // The second check is the stricter one: "../x" stays inside the content folder but leaves the
    // resources folder. An empty path would name a file called just ".prefab.json".
    if (path.empty() || !file || !ContainedPath::Resolve(ContentFolder::root() / kFolder, inResources)) {
        Debug::LogError("resource path '" + std::string(path) + "' leads outside the resources folder");
        return nullptr;
    }
    std::error_code error;
    // With the error code, a failed lookup does not throw; it counts as a missing file.
    if (!std::filesystem::is_regular_file(*file, error))
        return nullptr;
    try {
        return AssetRegistry::LoadObject<GameObject>(AssetAddress::Path(relative));
    } catch (const AssetError& failure) {
        Debug::LogError("resource '" + std::string(path) + "' cannot be loaded: " + failure.what());
        return nullptr;
    }
}

}  // namespace engine
