#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/assets/AssetAddress.h"
#include "platform/core/object/Ref.h"

namespace engine {

class GameObject;

// The loader of game-object fields that name a prefab of the content folder ({"path": ...}). Each prefab
// loads into a dormant game object outside every scene: it gets no messages (no Awake, Start or
// updates), no scene query finds it by name, tag or type, and scene unloads leave it alone. The asset
// registry keeps one such object per prefab for every field; an engine reset destroys them.
// Object::Instantiate clones one into the active scene as a live object.
class PrefabObjects {
public:
    // The first root of the prefab, dormant (other roots stay dormant beside it); throws AssetError when
    // the file is missing, outside the content folder, not JSON or holds no game object, and
    // PrefabNestingError when its prefab fields lead back to it or too deep (see PrefabLoadChain).
    static Ref<GameObject> Load(const AssetAddress& address);
    // The same from a document already read (a prefab of a content bundle); `source` names it in
    // messages. Throws AssetError when the document holds no game object.
    static Ref<GameObject> FromDocument(const nlohmann::json& document, const std::string& source);
};

}  // namespace engine
