#pragma once

#include <string>
#include <string_view>

#include "platform/content/AsyncOperationHandle.h"
#include "platform/content/SceneInstance.h"
#include "platform/core/scene/LoadSceneMode.h"
#include "src/foundation/loading/services/ISceneLoad.h"

namespace brenloch {

// A scene of the content system, by key: its missing content is downloaded first, the load reports
// its percent complete scaled to SceneLoadingService::kLoadedProgress and stops on cancellation. The
// load handle is never released here: the scene stays loaded.
class AddressableSceneLoad : public ISceneLoad {
public:
    AddressableSceneLoad(std::string key, engine::LoadSceneMode mode);

    // A failure of the content system as the caller's error: prefix + key + the shared failure suffix,
    // with the content system's own error nested when there is one.
    static std::exception_ptr FailureOf(std::string_view prefix, const std::string& key,
                                        std::exception_ptr inner);

    std::optional<std::string> downloadKey() const override { return key_; }
    bool stopsOnCancellation() const override { return true; }
    std::exception_ptr Start() override;
    bool IsReady() const override;
    float Progress() const override;
    std::exception_ptr LoadFailure() const override;
    std::shared_ptr<engine::AsyncOperation> Activate() override;
    std::exception_ptr ActivationFailure() const override { return nullptr; }
    std::string LoadTimingLine(long long milliseconds) const override;
    std::string ActivationTimingLine(long long milliseconds) const override;

    const engine::AsyncOperationHandle<engine::SceneInstance>& handle() const { return handle_; }

private:
    std::string key_;
    engine::LoadSceneMode mode_;
    engine::AsyncOperationHandle<engine::SceneInstance> handle_;
};

}  // namespace brenloch
