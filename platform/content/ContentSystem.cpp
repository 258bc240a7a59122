/*
 * Keeps the catalogue, the running downloads, the jobs and the loaded prefabs, and moves downloads
 * and jobs on with the frame loop. Fetch and Run add work and see to it that Tick is hooked into
 * the Update stage. TickAll moves the downloads before the jobs, so a job sees what arrived in the
 * same frame, and forgets finished downloads afterwards. Complete drives a single job outside the
 * frame loop, together with the downloads it may wait for.
 */
#include "platform/content/ContentSystem.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/content/BundleCache.h"
#include "platform/content/BundleFile.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentOperation.h"
#include "platform/core/app/Application.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/loop/StageHook.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/scene/PrefabObjects.h"
#include "platform/net/WebRequests.h"

namespace engine {

ContentSystem& ContentSystem::Get() {
    // Never destroyed, like the engine whose reset hook refers to it.
    static ContentSystem* system = new ContentSystem();
    return *system;
}

ContentSystem::ContentSystem() {
    Engine::Get().AddResetHook([this] { Reset(); });
}

const ContentCatalog& ContentSystem::catalog() {
    // The old catalogue is dropped before loading and the folder noted only afterwards, so a
    // failed load leaves none and the next call tries again. References handed out earlier, such
    // as those from SceneOf, end with the catalogue they point into.
    if (!catalog_ || catalogFolder_ != ContentFolder::root()) {
        catalog_.reset();
        try {
            catalog_ = ContentCatalog::Load(ContentFolder::root());
        } catch (const AssetError& error) {
            throw ContentError(std::string("the content catalogue cannot be read: ") + error.what());
        }
        catalogFolder_ = ContentFolder::root();
    }
    return *catalog_;
}

const ContentSceneEntry& ContentSystem::SceneOf(std::string_view key) {
    const ContentSceneEntry* scene = catalog().FindScene(key);
    if (scene == nullptr)
        throw ContentError("the content catalogue has no scene with the key '" + std::string(key) + "'");
    return *scene;
}

const BundleEntry& ContentSystem::BundleOf(const ContentSceneEntry& scene) {
    // The catalogue checks that every scene names one of its bundles.
    return *catalog().FindBundle(scene.bundle);
}

std::int64_t ContentSystem::BytesToFetch(const BundleEntry& bundle) {
    if (!bundle.remote)
        return 0;
    OpenCache();
    // Without a verified copy the bundle's full size counts; nothing is taken off for a download
    // already under way.
    return BundleCache::ReadVerified(bundle) ? 0 : bundle.size;
}

std::shared_ptr<BundleDownload> ContentSystem::Fetch(const BundleEntry& bundle) {
    EnsureTicking();
    // operator[] adds a null pointer for a new name, which here means that no download is kept.
    // Callers asking for the same bundle share one download, and a finished one is still handed
    // out until TickAll removes it.
    auto& running = downloads_[bundle.name];
    if (running == nullptr)
        running = std::make_shared<BundleDownload>(bundle);
    return running;
}

std::string ContentSystem::ReadBundle(const BundleEntry& bundle) {
    const std::string what = "content bundle '" + bundle.name + "'";
    if (bundle.remote) {
        OpenCache();
        auto cached = BundleCache::ReadVerified(bundle);
        if (!cached)
            throw ContentError(what + " is not in the cache, or no longer matches the catalogue");
        return std::move(*cached);
    }
    std::string bytes;
    try {
        bytes = ContentFolder::Read(bundle.file);
    } catch (const AssetError& error) {
        throw ContentError(what + " cannot be read: " + error.what());
    }
    // A local bundle listed without size and hash passes here unchecked.
    if (const auto mismatch = bundle.MismatchIn(bytes))
        throw ContentError(what + " does not match the catalogue: " + *mismatch);
    return bytes;
}

void ContentSystem::Run(std::unique_ptr<ContentJob> job) {
    EnsureTicking();
    jobs_.push_back(std::move(job));
}

bool ContentSystem::Complete(const ContentOperation& operation) {
    const auto found = std::ranges::find_if(
        jobs_, [&](const auto& job) { return job != nullptr && job->CompletesAtOnce(operation); });
    if (found == jobs_.end())
        return operation.isDone();
    // Taken out of the list, the job belongs to this call alone and is destroyed when it returns.
    std::unique_ptr<ContentJob> job = std::move(*found);
    jobs_.erase(found);
    // The job is tried before any waiting, so one that can finish straight away costs no sleep.
    // Each further round has to poll the web requests and tick the downloads itself, because the
    // frame loop stands still during this call.
    while (!job->Tick()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        WebRequests::Poll();
        for (auto& [name, download] : downloads_)
            download->Tick();
    }
    return true;
}

const ContentSceneEntry& ContentSystem::PrefabOf(std::string_view key) {
    const ContentSceneEntry* prefab = catalog().FindEntry(key, ContentSceneEntry::kPrefabType);
    if (prefab == nullptr)
        throw ContentError("the content catalogue has no prefab with the key '" + std::string(key) + "'");
    return *prefab;
}

Ref<GameObject> ContentSystem::LoadPrefab(const ContentSceneEntry& prefab) {
    // The key is bundle and path, so two catalogue keys for the same document share one object.
    // The reference leads into the map, so assigning to it below stores the prefab; if reading
    // throws, the slot stays null and the next call tries again.
    Ref<GameObject>& cached = prefabs_[{prefab.bundle, prefab.path}];
    if (cached != nullptr)
        return cached;
    const BundleEntry& bundle = BundleOf(prefab);
    const std::string source = "content bundle '" + bundle.name + "', prefab '" + prefab.path + "'";
    // A ContentError from ReadBundle or SceneDocument passes through as it is; only an AssetError
    // is reworded here.
    try {
        cached = PrefabObjects::FromDocument(
            BundleFile::SceneDocument(ReadBundle(bundle), bundle.name, prefab.path), source);
    } catch (const AssetError& error) {
        throw ContentError(source + " cannot be read: " + error.what());
    }
    return cached;
}

void ContentSystem::EnsureTicking() {
    EnsureStageHook<&ContentSystem::Tick>(FrameStage::Update);
}

void ContentSystem::OpenCache() {
    const std::string& data = Application::persistentDataPath();
    // With no data folder set nothing is noted, so a later call can still open the cache. Repeated
    // calls for the same folder stop here, which spares the partial files of downloads started
    // since.
    if (data.empty() || data == openedCacheData_)
        return;
    // Downloads of this run write to the cache only after it has been opened.
    BundleCache::RemovePartialFiles();
    openedCacheData_ = data;
}

void ContentSystem::Tick() {
    Get().TickAll();
}

void ContentSystem::TickAll() {
    for (auto& [name, download] : downloads_)
        download->Tick();
    // A job that completes may start new operations from its handlers; those run from the next frame.
    const std::size_t count = jobs_.size();
    // Goes by index because Run may append to jobs_ during a Tick and move the vector's storage. A
    // finished job only leaves a null in its place, since erasing here would shift the jobs still
    // to come.
    for (std::size_t i = 0; i < count; ++i) {
        if (jobs_[i]->Tick())
            jobs_[i].reset();
    }
    std::erase(jobs_, nullptr);
    // Once a finished download is gone from the map, the next Fetch of its bundle starts a new
    // one.
    std::erase_if(downloads_, [](const auto& entry) { return entry.second->isDone(); });
}

void ContentSystem::Reset() {
    // Jobs may share ownership of downloads, and a download is destroyed only when its last owner
    // lets go. catalogFolder_ can stay, as an empty catalog_ alone forces a new load.
    jobs_.clear();
    downloads_.clear();
    prefabs_.clear();
    catalog_.reset();
    openedCacheData_.clear();
}

}  // namespace engine
