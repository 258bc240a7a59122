#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/scene/SceneEntry.h"

namespace engine {

// The scenes a content folder offers, from its catalogue content/catalog.json:
//
//     {"scenes": [{"name": "Boot", "path": "scenes/Boot.scene.json", "inBuild": true}, ...]}
//
// "name" defaults to the file name without ".scene.json", "inBuild" to true. The scenes in the build
// have build indices in the order they are listed. Other top-level members are left to the systems
// that own them (the content system's downloadable bundles), so the format stays open.
class SceneCatalog {
public:
    static constexpr const char* kFileName = "catalog.json";

    SceneCatalog() = default;

    // Reads <contentFolder>/catalog.json; throws AssetError naming the file when it is missing, malformed or
    // taken outside the folder by a link.
    static SceneCatalog Load(const std::filesystem::path& contentFolder);
    // The same from JSON text; `source` names it in errors.
    static SceneCatalog Parse(std::string_view json, const std::string& source);

    // A scene's default name: its file name without ".scene.json".
    static std::string SceneNameFromPath(const std::string& path);

    const std::vector<SceneEntry>& scenes() const { return scenes_; }
    // The scene with this name or path; nullptr if none.
    const SceneEntry* Find(std::string_view nameOrPath) const;
    // The build index of the scene at `path`; -1 when it is not in the build.
    int BuildIndexOf(std::string_view path) const;
    // The scene with this build index; nullptr if none.
    const SceneEntry* BuildScene(int buildIndex) const;
    int buildSceneCount() const;

private:
    std::vector<SceneEntry> scenes_;
};

}  // namespace engine
