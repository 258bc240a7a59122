/*
 * Makes a new text asset from the content file a path address names; any other kind of address
 * throws before the folder is read.
 */
#include "platform/core/assets/TextAsset.h"

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/ContentFolder.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::Load(const AssetAddress& address) {
    return std::make_shared<TextAsset>(ContentFolder::Read(RequirePath(address)));
}

const std::string& TextAsset::RequirePath(const AssetAddress& address) {
    if (address.kind != AssetAddress::Kind::Path)
        throw AssetError("this asset type is referenced by path, not by " + address.Describe());
    // The reference points into `address` and is valid only as long as that lives.
    return address.text;
}

}  // namespace engine
