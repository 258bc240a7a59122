#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/content/BundleEntry.h"
#include "platform/content/ContentSceneEntry.h"

namespace engine {

// The content system's part of the content folder's catalogue (catalog.json), next to the build's
// "scenes" list that SceneCatalog reads:
//
//     {"bundles": [{"name": "town", "file": "bundles/town.bundle.json"},
//                  {"name": "coast", "file": "coast.bundle.json", "remote": true,
//                   "size": 5120, "sha256": "<64 hex digits>"}],
//      "addressables": [{"key": "Scenes/Coast", "bundle": "coast", "path": "scenes/Coast.scene.json"},
//                       {"key": "Parts/Cube", "bundle": "town", "path": "prefabs/Cube.prefab.json",
//                        "type": "GameObject"}]}
//
// A local bundle's file is a path inside the content folder; "size" and "sha256" are optional for it
// and checked when given. A remote bundle's file is a plain file name (letters, digits, '.', '_', '-')
// fetched from the content server and kept under that name in the cache; its size and hash are
// required. An addressable's "type" is "Scene" (the default) or "GameObject" for a prefab, whose
// document is in the scene format too. Both lists are optional.
class ContentCatalog {
public:
    ContentCatalog() = default;

    // Reads <contentFolder>/catalog.json; throws AssetError naming the file and the entry at fault, or the
    // file when a link takes it outside the folder.
    static ContentCatalog Load(const std::filesystem::path& contentFolder);
    static ContentCatalog Parse(std::string_view json, const std::string& source);

    const std::vector<BundleEntry>& bundles() const { return bundles_; }
    const std::vector<ContentSceneEntry>& scenes() const { return scenes_; }
    // The entries of every type.
    const std::vector<ContentSceneEntry>& entries() const { return scenes_; }
    // The entry of the key and type; nullptr when there is none.
    const ContentSceneEntry* FindEntry(std::string_view key, std::string_view type) const;
    // The scene entry of the key; nullptr when there is none.
    const ContentSceneEntry* FindScene(std::string_view key) const;
    const BundleEntry* FindBundle(std::string_view name) const;

private:
    // Indexes the entries by key and the bundles by name; throws AssetError for a name listed twice or
    // an entry of an unknown bundle.
    void IndexEntries(const std::string& source);

    std::vector<BundleEntry> bundles_;
    std::vector<ContentSceneEntry> scenes_;
    std::unordered_map<std::string, std::size_t> bundleByName_;
    std::unordered_map<std::string, std::size_t> entryByKey_;
};

}  // namespace engine
