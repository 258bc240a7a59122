/*
 * Turns each content request into an operation and a handle that is returned at once. Requests
 * answerable from the catalogue complete inside the call; the others become jobs that hold the
 * operation and are advanced by the content system. The key is resolved to its catalogue entry and
 * then to its bundle, and a download is attached only when bytes are still to be fetched. Every
 * request that returns a handle goes through Begin, so a failed lookup ends up in the handle.
 */
#include "platform/content/Addressables.h"

#include <string>

#include "platform/content/ContentError.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/DownloadJob.h"
#include "platform/content/PrefabLoadJob.h"
#include "platform/content/SceneLoadJob.h"
#include "platform/content/SceneUnloadJob.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneManager.h"

namespace engine {
namespace {

// A new operation that `start` sets going, completes or hands to the content system; whatever it
// throws fails the operation instead of reaching the caller.
template <class TResult, class Start>
AsyncOperationHandle<TResult> Begin(Start&& start) {
    // The operation exists before the work starts, so there is something to fail even when the
    // first lookup throws. `start` runs to its end before Begin returns, which is why the callers'
    // lambdas may capture by reference and hold string views.
    auto operation = std::make_shared<TypedContentOperation<TResult>>();
    try {
        start(operation);
    } catch (const ContentError&) {
        // A ContentError is kept as it was thrown; other standard exceptions are rewrapped by
        // their text below, so the handle carries a ContentError in both cases.
        operation->Fail(std::current_exception());
    } catch (const std::exception& error) {
        operation->Fail(std::make_exception_ptr(ContentError(error.what())));
    }
    return AsyncOperationHandle<TResult>(operation);
}

// The job's first step runs now, so its handle shows its state from the start; the rest from the frame loop.
void RunFromNow(std::unique_ptr<ContentJob> job) {
    // A true from Tick means the job has finished: it is destroyed here and the frame loop does
    // not see it.
    if (!job->Tick())
        ContentSystem::Get().Run(std::move(job));
}

// Shared by both public overloads. `load` is the operation that loaded the scene, or null when the
// caller passed only the instance; it is handed on to the unload job.
AsyncOperationHandle<SceneInstance> Unload(const SceneInstance& instance,
                                           std::shared_ptr<ContentOperation> load, bool autoReleaseHandle) {
    return Begin<SceneInstance>([&](const auto& operation) {
        const Scene& scene = instance.Scene();
        if (!scene.isLoaded())
            throw ContentError("the content scene cannot be unloaded: it is not loaded");
        // The scene manager answers null, not an exception, when this is the only loaded scene, so
        // that case is turned into a failure here.
        auto unload = SceneManager::UnloadSceneAsync(scene);
        if (unload == nullptr)
            throw ContentError("content scene '" + scene.name() +
                               "' cannot be unloaded: it is the only loaded scene");
        operation->result = instance;
        ContentSystem::Get().Run(std::make_unique<SceneUnloadJob>(operation, std::move(unload),
                                                                  std::move(load), autoReleaseHandle));
    });
}

}  // namespace

AsyncOperationHandle<std::int64_t> Addressables::GetDownloadSizeAsync(std::string_view key) {
    return Begin<std::int64_t>([key](const auto& operation) {
        ContentSystem& system = ContentSystem::Get();
        // The lookup goes from key to scene entry to bundle; a lookup that throws fails the
        // handle.
        operation->result = system.BytesToFetch(system.BundleOf(system.SceneOf(key)));
        operation->Succeed();
    });
}

AsyncOperationHandle<std::monostate> Addressables::DownloadDependenciesAsync(std::string_view key,
                                                                             bool autoReleaseHandle) {
    return Begin<std::monostate>([key, autoReleaseHandle](const auto& operation) {
        ContentSystem& system = ContentSystem::Get();
        const BundleEntry& bundle = system.BundleOf(system.SceneOf(key));
        if (system.BytesToFetch(bundle) > 0) {
            // The job takes over completing the operation and, if asked, releasing it, hence the
            // return before the immediate path below.
            RunFromNow(std::make_unique<DownloadJob>(operation, system.Fetch(bundle), autoReleaseHandle));
            return;
        }
        // Nothing to fetch: the status is set by hand, because no download exists that could
        // report it.
        operation->SetDownloadStatus({.isDone = true});
        operation->Succeed();
        // Released only after it has succeeded. The caller then receives a handle that is done but
        // whose IsValid is already false.
        if (autoReleaseHandle)
            operation->Release();
    });
}

AsyncOperationHandle<SceneInstance> Addressables::LoadSceneAsync(std::string_view key, LoadSceneMode mode,
                                                                 bool activateOnLoad, int priority) {
    return Begin<SceneInstance>([&](const auto& operation) {
        // Set before the job's first step, which may already hand the scene over.
        operation->SetPriority(priority);
        ContentSystem& system = ContentSystem::Get();
        const ContentSceneEntry& scene = system.SceneOf(key);
        const BundleEntry& bundle = system.BundleOf(scene);
        // A null download tells the job that the bundle is already at hand.
        auto download = system.BytesToFetch(bundle) > 0 ? system.Fetch(bundle) : nullptr;
        // The key is copied into a string because the job can outlive the caller's view.
        auto job = std::make_unique<SceneLoadJob>(
            operation, SceneLoadJob::Request{std::string(key), mode, activateOnLoad}, scene, bundle,
            std::move(download));
        // With nothing to fetch, the scene goes to the scene manager at once and is read this frame.
        RunFromNow(std::move(job));
    });
}

AsyncOperationHandle<SceneInstance> Addressables::UnloadSceneAsync(const SceneInstance& scene,
                                                                   bool autoReleaseHandle) {
    return Unload(scene, nullptr, autoReleaseHandle);
}

AsyncOperationHandle<SceneInstance> Addressables::UnloadSceneAsync(
    const AsyncOperationHandle<SceneInstance>& handle, bool autoReleaseHandle) {
    // An empty handle yields a default instance and a null operation, so it needs no check of its
    // own here.
    return Unload(handle.Result(), handle.operation(), autoReleaseHandle);
}

AsyncOperationHandle<std::vector<ResourceLocation>> Addressables::LoadResourceLocationsAsync(
    std::string_view key, std::string_view type) {
    return Begin<std::vector<ResourceLocation>>([&](const auto& operation) {
        for (const ContentSceneEntry& entry : ContentSystem::Get().catalog().entries()) {
            // Key and type must both match. Without a match the list stays empty and the operation
            // still succeeds, unlike the loads, where an unknown key is a failure.
            if (entry.key == key && entry.type == type)
                operation->result.push_back({entry.key, entry.type, entry.bundle, entry.path});
        }
        operation->SetProgress(1.0f);
        operation->Succeed();
    });
}

template <>
AsyncOperationHandle<Ref<GameObject>> Addressables::LoadAssetAsync<GameObject>(std::string_view key) {
    return Begin<Ref<GameObject>>([key](const auto& operation) {
        ContentSystem& system = ContentSystem::Get();
        const ContentSceneEntry& prefab = system.PrefabOf(key);
        const BundleEntry& bundle = system.BundleOf(prefab);
        // As for scenes, the job gets a null download when the bundle needs no fetching, and
        // RunFromNow can then finish it within this call.
        auto download = system.BytesToFetch(bundle) > 0 ? system.Fetch(bundle) : nullptr;
        RunFromNow(std::make_unique<PrefabLoadJob>(operation, prefab, std::move(download)));
    });
}

void Addressables::Release(const AsyncOperationHandleBase& handle) {
    // A default handle has no operation, so releasing it does nothing.
    if (handle.operation() != nullptr)
        handle.operation()->Release();
}

}  // namespace engine
