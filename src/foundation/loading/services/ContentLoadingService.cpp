/*
 * Routes a content request to one of two scene services and wraps the scene that comes back in the
 * handle type matching its source. The constructor rejects null services, so Load uses both
 * pointers unchecked. An exception from the chosen service passes through the task unchanged.
 */
#include "src/foundation/loading/services/ContentLoadingService.h"

#include <stdexcept>
#include <utility>

#include "src/foundation/loading/services/AddressableSceneHandle.h"
#include "src/foundation/loading/services/ArgumentNullError.h"
#include "src/foundation/loading/services/BuildSceneHandle.h"

namespace brenloch {

ContentLoadingService::ContentLoadingService(std::shared_ptr<ISceneLoadingService> sceneService,
                                             std::shared_ptr<IBuildSceneLoadingService> buildSceneService)
    : sceneService_(ThrowIfNull(std::move(sceneService), kSceneServiceArgument)),
      buildSceneService_(ThrowIfNull(std::move(buildSceneService), kBuildSceneServiceArgument)) {}

engine::Task<std::shared_ptr<IContentHandle>> ContentLoadingService::Load(
    const ContentRequest* request, ProgressSink* sink, engine::CancellationToken cancellation) {
    // The copy lives in the coroutine frame, so nothing after a wait reads the caller's request
    // through its pointer.
    const ContentRequest copy = *ThrowIfNull(request, kRequestArgument);
    // A request with both sources uses its reference; the address is not tried as a fallback when
    // that load fails.
    if (copy.IsReferenceValid()) {
        engine::SceneInstance scene = co_await sceneService_->Load(
            copy.ReferenceKey(), engine::LoadSceneMode::Additive, sink, cancellation);
        co_return std::make_shared<AddressableSceneHandle>(std::move(scene));
    }
    if (!copy.HasAddress())
        throw std::runtime_error(std::string(kMissingSourcePrefix) + copy.label() +
                                 std::string(kMissingSourceSuffix));
    engine::Scene scene = co_await buildSceneService_->Load(copy.address(), engine::LoadSceneMode::Additive,
                                                            sink, cancellation);
    co_return std::make_shared<BuildSceneHandle>(std::move(scene));
}

}  // namespace brenloch
