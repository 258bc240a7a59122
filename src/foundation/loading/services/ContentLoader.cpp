/*
 * Runs a list of content requests as one guarded operation. Run sets the flags and the time scale,
 * ShowLoadAndHide wraps the overlay around LoadAll, and LoadAll collects one handle per request in
 * handles_, which UnloadAll later works through. The loads use the service from ContentService,
 * either the default one or one set beforehand.
 */
#include "src/foundation/loading/services/ContentLoader.h"

#include <exception>
#include <optional>

#include "platform/core/async/OperationCanceledError.h"
#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/loading/progress/ProgressRange.h"
#include "src/foundation/loading/services/BuildSceneLoadingService.h"
#include "src/foundation/loading/services/ContentLoadingService.h"
#include "src/foundation/loading/services/SceneLoadingService.h"

namespace brenloch {

void ContentLoader::Reflect(engine::TypeBuilder<ContentLoader>& type) {
    type.Field("requests", &ContentLoader::requests)
        .Field("overlay", &ContentLoader::overlay)
        .Field("loadOnStart", &ContentLoader::loadOnStart)
        .Field("holdTimeScale", &ContentLoader::holdTimeScale)
        .Field("onCompleted", &ContentLoader::onCompleted)
        .Method("Run", &ContentLoader::Run)
        .Method("UnloadAll", &ContentLoader::UnloadAll);
}
ENGINE_REFLECTION(ContentLoader);

void ContentLoader::Awake() {
    ContentService();
}

void ContentLoader::Start() {
    if (loadOnStart)
        Run().Forget();
}

engine::Task<> ContentLoader::Run() {
    if (running_ || loaded_)
        co_return;
    running_ = true;
    // Copied for the whole run: if holdTimeScale changes during the load, the saved scale is still
    // restored exactly when it was replaced.
    const bool holdsTimeScale = holdTimeScale;
    const float savedTimeScale = engine::Time::timeScale();
    if (holdsTimeScale)
        engine::Time::SetTimeScale(0.0f);

    std::exception_ptr failure;
    bool cancelled = false;
    try {
        co_await ShowLoadAndHide(destroyCancellationToken());
    } catch (const engine::OperationCanceledError&) {
        cancelled = true;
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached after success, cancellation and failure alike, because the handlers above only note
    // what happened; the error is rethrown once the state is restored.
    running_ = false;
    if (holdsTimeScale)
        engine::Time::SetTimeScale(savedTimeScale);
    if (failure != nullptr)
        std::rethrow_exception(failure);
    if (cancelled)
        co_return;

    // Set before the events, so a listener sees isLoaded as true and a call to Run from it does
    // nothing.
    loaded_ = true;
    completed_.Invoke();
    onCompleted.Invoke();
}

engine::Task<> ContentLoader::ShowLoadAndHide(engine::CancellationToken token) {
    if (overlay != nullptr)
        co_await overlay->Show(token);
    co_await LoadAll();
    if (overlay != nullptr)
        co_await overlay->Hide(token);
}

engine::Task<> ContentLoader::LoadAll() {
    const engine::CancellationToken token = destroyCancellationToken();
    // Equal shares of the bar: with 4 requests step is 0.25, and the request at index 2 starts at
    // 0.5 and ends at 0.75.
    const float step = 1.0f / static_cast<float>(requests.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        // A copy, since Load gets its address and the requests list could change during the wait.
        const ContentRequest request = requests[i];
        // The overlay's storage stays while its slice reports, even if its object goes meanwhile.
        const std::shared_ptr<engine::Object> keepOverlay =
            overlay != nullptr ? overlay->weak_from_this().lock() : nullptr;
        std::optional<ProgressRange> slice;
        if (keepOverlay != nullptr)
            slice.emplace(overlay.get(), static_cast<float>(i) * step, step, request.label());
        handles_.push_back(co_await ContentService().Load(&request, slice ? &*slice : nullptr, token));
    }
}

engine::Task<> ContentLoader::UnloadAll() {
    // Goes through a copy, so the iterators stay valid if handles_ changes while an unload waits.
    const auto loadedHandles = handles_;
    for (auto handle = loadedHandles.rbegin(); handle != loadedHandles.rend(); ++handle)
        co_await (*handle)->UnloadAsync();
    handles_.clear();
    loaded_ = false;
}

IContentLoadingService& ContentLoader::ContentService() {
    // Created only when none is set, so a service passed in before Awake is kept.
    if (contentService_ == nullptr)
        contentService_ = std::make_shared<ContentLoadingService>(
            std::make_shared<SceneLoadingService>(), std::make_shared<BuildSceneLoadingService>());
    return *contentService_;
}

}  // namespace brenloch
