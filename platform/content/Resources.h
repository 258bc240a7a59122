#pragma once

#include <string_view>

#include "platform/core/object/Ref.h"

namespace engine {

class GameObject;

// Assets shipped in the content folder's resources folder, loaded by their path inside it without the
// file ending: Resources::Load<GameObject>("Blocks/Cube") reads resources/Blocks/Cube.prefab.json.
class Resources {
public:
    static constexpr const char* kFolder = "resources";
    static constexpr const char* kPrefabSuffix = ".prefab.json";

    // The asset at the path; none when there is none.
    template <class T>
    static Ref<T> Load(std::string_view path);

    // Frees the assets nothing refers to. Shared assets already go with their last holder, so this does
    // nothing here.
    static void UnloadUnusedAssets() {}
};

// The prefab's dormant object (see PrefabObjects), one per prefab until the engine resets; Instantiate
// clones it. None for a missing prefab; a path that leads outside the resources folder, or a prefab
// that cannot be read, is also logged as an error.
template <>
Ref<GameObject> Resources::Load<GameObject>(std::string_view path);

}  // namespace engine
