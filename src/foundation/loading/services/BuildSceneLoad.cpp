/*
 * Adapts a scene manager load to the steps of ISceneLoad, with operation_ as the state they share.
 * Start has to succeed before the polling methods or Activate are called, since they use
 * operation_ without a null check. Failures are found in two places: LoadFailure looks at the
 * operation before the activation, ActivationFailure looks the scene up after it.
 */
#include "src/foundation/loading/services/BuildSceneLoad.h"

#include <fmt/format.h>

#include <utility>

#include "platform/core/scene/SceneManager.h"
#include "src/foundation/loading/services/BuildSceneLoadingService.h"
#include "src/foundation/loading/services/SceneLoadingService.h"

namespace brenloch {

BuildSceneLoad::BuildSceneLoad(std::string path, engine::LoadSceneMode mode)
    : path_(std::move(path)), mode_(mode) {}

std::runtime_error BuildSceneLoad::NotInBuildError(const std::string& path) {
    return std::runtime_error(std::string(BuildSceneLoadingService::kNotInBuildPrefix) + path +
                              std::string(BuildSceneLoadingService::kNotInBuildSuffix));
}

std::exception_ptr BuildSceneLoad::Start() {
    operation_ = engine::SceneManager::LoadSceneAsync(path_, mode_);
    if (operation_ == nullptr)
        return std::make_exception_ptr(NotInBuildError(path_));
    // Set right after the load begins, so the scene does not activate by itself before Activate
    // lifts the hold.
    operation_->SetAllowSceneActivation(false);
    return nullptr;
}

bool BuildSceneLoad::IsReady() const {
    // A held load stops at kLoadedProgress without being done, so waiting for isDone alone would
    // never end; isDone covers a load that ended early.
    return operation_->progress() >= SceneLoadingService::kLoadedProgress || operation_->isDone();
}

float BuildSceneLoad::Progress() const {
    return operation_->progress();
}

std::shared_ptr<engine::AsyncOperation> BuildSceneLoad::Activate() {
    operation_->SetAllowSceneActivation(true);
    return operation_;
}

std::exception_ptr BuildSceneLoad::LoadFailure() const {
    // Being done is not enough for a failure: the operation must also have no valid scene.
    if (operation_->isDone() && !operation_->scene().IsValid())
        return FailureError();
    return nullptr;
}

std::exception_ptr BuildSceneLoad::ActivationFailure() const {
    if (scene().IsValid())
        return nullptr;
    return FailureError();
}

std::exception_ptr BuildSceneLoad::FailureError() const {
    return std::make_exception_ptr(std::runtime_error(std::string(SceneLoadingService::kLoadFailurePrefix) +
                                                      path_ +
                                                      std::string(SceneLoadingService::kFailureSuffix)));
}

std::string BuildSceneLoad::LoadTimingLine(long long milliseconds) const {
    return fmt::format(fmt::runtime(BuildSceneLoadingService::kLoadTimingFormat), path_, milliseconds);
}

std::string BuildSceneLoad::ActivationTimingLine(long long milliseconds) const {
    return fmt::format(fmt::runtime(BuildSceneLoadingService::kActivationTimingFormat), path_, milliseconds);
}

engine::Scene BuildSceneLoad::scene() const {
    // Looked up by path on each call, so the result follows the scene manager's current state and
    // nothing is cached.
    return engine::SceneManager::GetSceneByPath(path_);
}

}  // namespace brenloch
