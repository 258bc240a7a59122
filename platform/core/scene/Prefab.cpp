/*
 * Reads the JSON file at a content path into a Prefab that keeps the whole parsed document and its
 * path; text that does not parse throws an AssetError naming the file.
 */
#include "platform/core/scene/Prefab.h"

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/assets/JsonText.h"
#include "platform/core/assets/TextAsset.h"

namespace engine {

std::shared_ptr<Prefab> Prefab::Load(const AssetAddress& address) {
    const std::string& path = TextAsset::RequirePath(address);
    auto parsed = JsonText::TryParse(ContentFolder::Read(path));
    if (!parsed.value)
        throw AssetError("'" + path + "' is not valid JSON: " + parsed.error);
    return std::make_shared<Prefab>(std::move(*parsed.value), path);
}

}  // namespace engine
