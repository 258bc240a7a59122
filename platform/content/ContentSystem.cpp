#include "platform/content/ContentSystem.h"

#include "platform/content/BundleCache.h"
#include "platform/content/ContentError.h"
#include "platform/core/app/Application.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/loop/StageHook.h"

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
    return BundleCache::ReadVerified(bundle) ? 0 : bundle.size;
}

std::shared_ptr<BundleDownload> ContentSystem::Fetch(const BundleEntry& bundle) {
    EnsureTicking();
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
    if (const auto mismatch = bundle.MismatchIn(bytes))
        throw ContentError(what + " does not match the catalogue: " + *mismatch);
    return bytes;
}

void ContentSystem::Run(std::unique_ptr<ContentJob> job) {
    EnsureTicking();
    jobs_.push_back(std::move(job));
}

void ContentSystem::EnsureTicking() {
    EnsureStageHook<&ContentSystem::Tick>(FrameStage::Update);
}

void ContentSystem::OpenCache() {
    const std::string& data = Application::persistentDataPath();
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
    for (std::size_t i = 0; i < count; ++i) {
        if (jobs_[i]->Tick())
            jobs_[i].reset();
    }
    std::erase(jobs_, nullptr);
    std::erase_if(downloads_, [](const auto& entry) { return entry.second->isDone(); });
}

void ContentSystem::Reset() {
    jobs_.clear();
    downloads_.clear();
    catalog_.reset();
    openedCacheData_.clear();
}

}  // namespace engine
