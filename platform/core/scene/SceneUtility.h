#pragma once

#include <string>
#include <string_view>

namespace engine {

// The scenes in the build (the in-build scenes of the content catalogue, in its order).
class SceneUtility {
public:
    // -1 when no scene of the build has this path.
    static int GetBuildIndexByScenePath(std::string_view path);
    // Empty for an index outside the build.
    static std::string GetScenePathByBuildIndex(int buildIndex);
};

}  // namespace engine
