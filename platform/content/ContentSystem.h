#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/BundleDownload.h"
#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentJob.h"
#include "platform/core/object/Ref.h"

namespace engine {

class GameObject;

// The state behind Addressables: the catalogue of the content folder in use, the bundle downloads
// running and the operations in progress, moved on in the Update stage of every frame. An engine
// reset drops all of it (running downloads discard their partial files, loaded prefabs are gone). The cache
// opens on first use after the start or a reset, and then drops the partial files an earlier run left.
class ContentSystem {
public:
    static ContentSystem& Get();

    // Read from the content folder on first use, again after the folder changed or the engine reset;
    // throws ContentError when it cannot be read.
    const ContentCatalog& catalog();
    // Throws ContentError for a key the catalogue does not have.
    const ContentSceneEntry& SceneOf(std::string_view key);
    const BundleEntry& BundleOf(const ContentSceneEntry& scene);

    // Bytes still to fetch for the bundle: 0 when it is local or cached and still matching.
    std::int64_t BytesToFetch(const BundleEntry& bundle);
    // The running download of the bundle; one is started when none runs.
    std::shared_ptr<BundleDownload> Fetch(const BundleEntry& bundle);
    // The bundle's bytes, checked against the catalogue; throws ContentError.
    std::string ReadBundle(const BundleEntry& bundle);

    // Moves the job on from the frame loop until it is complete.
    void Run(std::unique_ptr<ContentJob> job);
    // Moves the job of the operation on, with its download, until it completes, pausing briefly
    // between steps; the download time-outs bound the wait. False when no job can complete it so
    // (it is not done and needs frames to pass).
    bool Complete(const ContentOperation& operation);

    // The prefab entry of the key; throws ContentError when the catalogue has none.
    const ContentSceneEntry& PrefabOf(std::string_view key);
    // The dormant object of the prefab entry, read from its bundle once until the engine resets;
    // throws ContentError when the bundle or the prefab cannot be read.
    Ref<GameObject> LoadPrefab(const ContentSceneEntry& prefab);

private:
    ContentSystem();
    static void Tick();
    void TickAll();
    void Reset();
    void EnsureTicking();
    void OpenCache();

    std::optional<ContentCatalog> catalog_;
    std::filesystem::path catalogFolder_;
    // The data folder whose cache was opened (its leftover partial files removed); empty before.
    std::string openedCacheData_;
    std::map<std::string, std::shared_ptr<BundleDownload>, std::less<>> downloads_;
    std::vector<std::unique_ptr<ContentJob>> jobs_;
    std::map<std::pair<std::string, std::string>, Ref<GameObject>> prefabs_;
};

}  // namespace engine
