#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/scene/LoadSceneMode.h"
#include "platform/core/scene/Scene.h"
#include "platform/core/scene/SceneLoadOperation.h"
#include "src/foundation/loading/services/ISceneLoad.h"

namespace brenloch {

// A scene of the build, by path, through the scene manager: nothing to download, the load reports
// the operation's own progress and is ready at SceneLoadingService::kLoadedProgress (or when the
// operation ended early on a scene file it could not read). Once started it runs to its end: the
// scene manager's held activation cannot be dropped halfway.
class BuildSceneLoad : public ISceneLoad {
public:
    BuildSceneLoad(std::string path, engine::LoadSceneMode mode);

    // The error of a path that is not a scene of the build.
    static std::runtime_error NotInBuildError(const std::string& path);

    std::optional<std::string> downloadKey() const override { return std::nullopt; }
    bool stopsOnCancellation() const override { return false; }
    std::exception_ptr Start() override;
    bool IsReady() const override;
    float Progress() const override;
    // The activation is held back, so a load that is over already could not read its scene.
    std::exception_ptr LoadFailure() const override;
    std::shared_ptr<engine::AsyncOperation> Activate() override;
    std::exception_ptr ActivationFailure() const override;
    std::string LoadTimingLine(long long milliseconds) const override;
    std::string ActivationTimingLine(long long milliseconds) const override;

    // The loaded scene, once activated.
    engine::Scene scene() const;

private:
    std::exception_ptr FailureError() const;

    std::string path_;
    engine::LoadSceneMode mode_;
    std::shared_ptr<engine::SceneLoadOperation> operation_;
};

}  // namespace brenloch
