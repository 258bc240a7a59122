#include "platform/content/Resources.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/core/app/Debug.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/AssetRegistry.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/GameObject.h"

namespace engine {
namespace {

bool StaysInside(const std::filesystem::path& relative) {
    return !relative.empty() && !relative.has_root_path() &&
           std::none_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
}

// Whether the real location of `file` (links followed) lies in the resources folder's.
bool InResourcesFolder(const std::filesystem::path& file) {
    std::error_code error;
    const auto folder = std::filesystem::weakly_canonical(ContentFolder::root() / Resources::kFolder, error);
    const auto real = std::filesystem::weakly_canonical(file, error);
    if (error)
        return false;
    return std::mismatch(folder.begin(), folder.end(), real.begin(), real.end()).first == folder.end();
}

}  // namespace

template <>
Ref<GameObject> Resources::Load<GameObject>(std::string_view path) {
    const std::string relative = std::string(kFolder) + "/" + std::string(path) + kPrefabSuffix;
    const std::optional<std::filesystem::path> file =
        StaysInside(std::filesystem::path(path)) ? ContentFolder::Resolve(relative) : std::nullopt;
    if (!file || !InResourcesFolder(*file)) {
        Debug::LogError("resource path '" + std::string(path) + "' leads outside the resources folder");
        return nullptr;
    }
    std::error_code error;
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
