/*
 * Parses the content folder's catalogue into a list of scene entries and answers lookups by name,
 * path or build index. Load reads the file and passes its text to Parse, which throws at the first
 * malformed entry, so a caller gets a whole catalogue or none. Build indices are not stored: they
 * are counted from the list order on each call.
 */
#include "platform/core/scene/SceneCatalog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/ContainedPath.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonText.h"

namespace engine {
namespace {

constexpr std::string_view kSceneSuffix = ".scene.json";

SceneEntry ParseEntry(const nlohmann::json& entry, const std::string& where) {
    if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string())
        throw AssetError(where + ": expected {\"path\": text, \"name\": text, \"inBuild\": boolean}");
    SceneEntry scene{.path = entry["path"].get<std::string>()};
    // The default applies only when the member is absent; a JSON null is returned as it is and
    // fails the check below.
    const auto name = entry.value("name", nlohmann::json(SceneCatalog::SceneNameFromPath(scene.path)));
    const auto inBuild = entry.value("inBuild", nlohmann::json(true));
    if (!name.is_string() || !inBuild.is_boolean())
        throw AssetError(where + ": \"name\" must be a text and \"inBuild\" a boolean");
    scene.name = name.get<std::string>();
    scene.inBuild = inBuild.get<bool>();
    return scene;
}

}  // namespace

std::string SceneCatalog::SceneNameFromPath(const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string();
    // "scenes/Boot.scene.json" gives "Boot.scene.json", 15 characters less the suffix's 11:
    // "Boot". Another extension stays in the name.
    if (name.ends_with(kSceneSuffix))
        name.resize(name.size() - kSceneSuffix.size());
    return name;
}

SceneCatalog SceneCatalog::Load(const std::filesystem::path& contentFolder) {
    const auto file = ContainedPath::Require(contentFolder, kFileName, "content");
    return Parse(InputFile::Read(file, InputFileLimit::kData), file.string());
}

SceneCatalog SceneCatalog::Parse(std::string_view json, const std::string& source) {
    const auto parsed = JsonText::TryParse(json);
    if (!parsed.value)
        throw AssetError(source + ": not a JSON object (" + parsed.error + ")");
    const nlohmann::json& document = *parsed.value;
    if (!document.is_object())
        throw AssetError(source + ": not a JSON object");
    SceneCatalog catalog;
    // A document without "scenes" is valid and gives an empty catalogue.
    const auto scenes = document.value("scenes", nlohmann::json::array());
    if (!scenes.is_array())
        throw AssetError(source + ": \"scenes\" must be a list");
    for (std::size_t i = 0; i < scenes.size(); ++i)
        catalog.scenes_.push_back(ParseEntry(scenes[i], source + ": scenes[" + std::to_string(i) + "]"));
    return catalog;
}

// A path match anywhere in the list wins over a name match, and among equal names the first listed
// wins. The result points into scenes_, so it lasts no longer than the catalogue.
const SceneEntry* SceneCatalog::Find(std::string_view nameOrPath) const {
    auto found = std::find_if(scenes_.begin(), scenes_.end(),
                              [&](const SceneEntry& scene) { return scene.path == nameOrPath; });
    if (found == scenes_.end())
        found = std::find_if(scenes_.begin(), scenes_.end(),
                             [&](const SceneEntry& scene) { return scene.name == nameOrPath; });
    return found != scenes_.end() ? &*found : nullptr;
}

// Entries outside the build take no index: with A in, B out and C in, C has index 1 and B gives
// -1.
int SceneCatalog::BuildIndexOf(std::string_view path) const {
    int index = 0;
    for (const SceneEntry& scene : scenes_) {
        if (!scene.inBuild)
            continue;
        if (scene.path == path)
            return index;
        ++index;
    }
    return -1;
}

const SceneEntry* SceneCatalog::BuildScene(int buildIndex) const {
    int index = 0;
    for (const SceneEntry& scene : scenes_) {
        // The index advances only for scenes in the build, which keeps this the inverse of
        // BuildIndexOf; a negative index matches nothing.
        if (scene.inBuild && index++ == buildIndex)
            return &scene;
    }
    return nullptr;
}

int SceneCatalog::buildSceneCount() const {
    return static_cast<int>(
        std::count_if(scenes_.begin(), scenes_.end(), [](const SceneEntry& scene) { return scene.inBuild; }));
}

}  // namespace engine
