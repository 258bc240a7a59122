#pragma once

#include <string>

namespace engine {

// An addressable scene of the content catalogue: loaded by its key from the document stored under
// `path` in its bundle. `path` is also the scene's path in the scene manager.
struct ContentSceneEntry {
    std::string key;
    std::string bundle;
    std::string path;
};

}  // namespace engine
