/*
 * Adapts a content system load to the steps of ISceneLoad: Start, polling of IsReady and Progress,
 * LoadFailure, then Activate. All of them after Start work on the one handle_ it stores. Activate
 * reads the handle's result, so it belongs after LoadFailure has returned null.
 */
#include "src/foundation/loading/services/AddressableSceneLoad.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "platform/content/Addressables.h"
#include "src/foundation/loading/services/SceneLoadingService.h"

namespace brenloch {

AddressableSceneLoad::AddressableSceneLoad(std::string key, engine::LoadSceneMode mode)
    : key_(std::move(key)), mode_(mode) {}

std::exception_ptr AddressableSceneLoad::FailureOf(std::string_view prefix, const std::string& key,
                                                   std::exception_ptr inner) {
    const std::string message = std::string(prefix) + key + std::string(SceneLoadingService::kFailureSuffix);
    if (inner == nullptr)
        return std::make_exception_ptr(std::runtime_error(message));
    try {
        std::rethrow_exception(inner);
    } catch (...) {
        // std::throw_with_nested attaches the exception being handled at that moment, so inner has
        // to be rethrown and caught first. The outer error carries the message, and
        // std::rethrow_if_nested gets back to inner.
        try {
            std::throw_with_nested(std::runtime_error(message));
        } catch (...) {
            return std::current_exception();
        }
    }
}

std::exception_ptr AddressableSceneLoad::Start() {
    // The false holds the activation back for Activate. Start returns no error itself; a failed
    // load shows up in LoadFailure.
    handle_ = engine::Addressables::LoadSceneAsync(key_, mode_, false, SceneLoadingService::kLoadPriority);
    return nullptr;
}

bool AddressableSceneLoad::IsReady() const {
    return handle_.isDone();
}

float AddressableSceneLoad::Progress() const {
    // Leaves the top of the bar for the activation: with kLoadedProgress at 0.9, a half-finished
    // load reports 0.45.
    return handle_.PercentComplete() * SceneLoadingService::kLoadedProgress;
}

std::exception_ptr AddressableSceneLoad::LoadFailure() const {
    if (handle_.Status() == engine::AsyncOperationStatus::Succeeded)
        return nullptr;
    return FailureOf(SceneLoadingService::kLoadFailurePrefix, key_, handle_.OperationException());
}

std::shared_ptr<engine::AsyncOperation> AddressableSceneLoad::Activate() {
    return handle_.Result().ActivateAsync();
}

std::string AddressableSceneLoad::LoadTimingLine(long long milliseconds) const {
    return fmt::format(fmt::runtime(SceneLoadingService::kLoadTimingFormat), key_, milliseconds);
}

std::string AddressableSceneLoad::ActivationTimingLine(long long milliseconds) const {
    return fmt::format(fmt::runtime(SceneLoadingService::kActivationTimingFormat), key_, milliseconds);
}

}  // namespace brenloch
