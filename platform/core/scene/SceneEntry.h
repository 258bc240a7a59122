#pragma once

#include <string>

namespace engine {

// One scene of the content catalogue.
struct SceneEntry {
    std::string name;
    // The scene file, relative to the content folder; also the scene's path in the scene manager.
    std::string path;
    // Whether the scene is part of the build (loadable by the scene manager) rather than only by the
    // content system.
    bool inBuild = true;
};

}  // namespace engine
