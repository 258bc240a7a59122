#include "platform/core/scene/Prefab.h"

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/assets/TextAsset.h"

namespace engine {

std::shared_ptr<Prefab> Prefab::Load(const AssetAddress& address) {
    const std::string& path = TextAsset::RequirePath(address);
    nlohmann::json document = nlohmann::json::parse(ContentFolder::Read(path), nullptr, false);
    if (document.is_discarded())
        throw AssetError("'" + path + "' is not valid JSON");
    return std::make_shared<Prefab>(std::move(document), path);
}

}  // namespace engine
