/*
 * Reads a prefab's file and parses it as JSON, throwing AssetError when the text does not parse.
 */
#include "platform/core/Prefab.h"

#include "platform/core/AssetError.h"
#include "platform/core/ContentFolder.h"
#include "platform/core/TextAsset.h"

namespace engine {

std::shared_ptr<Prefab> Prefab::Load(const AssetAddress& address) {
    const std::string& path = TextAsset::RequirePath(address);
    // The false turns parse exceptions off; bad text gives a discarded value.
    nlohmann::json document = nlohmann::json::parse(ContentFolder::Read(path), nullptr, false);
    if (document.is_discarded())
        throw AssetError("'" + path + "' is not valid JSON");
    return std::make_shared<Prefab>(std::move(document), path);
}

}  // namespace engine
