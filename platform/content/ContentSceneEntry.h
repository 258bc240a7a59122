#pragma once

#include <string>

namespace engine {

// An addressable entry of the content catalogue: a scene, or a prefab (type "GameObject"), loaded by
// its key from the document stored under `path` in its bundle. A scene's `path` is also its path in
// the scene manager.
struct ContentSceneEntry {
    static constexpr const char* kSceneType = "Scene";
    static constexpr const char* kPrefabType = "GameObject";

    std::string key;
    std::string bundle;
    std::string path;
    std::string type = kSceneType;
};

}  // namespace engine
