#pragma once

#include "src/foundation/loading/services/IContentHandle.h"

namespace brenloch {

// A scene of the build loaded by path.
class BuildSceneHandle : public IContentHandle {
public:
    explicit BuildSceneHandle(engine::Scene scene) : scene_(std::move(scene)) {}

    engine::Scene Scene() const override { return scene_; }
    engine::Task<> UnloadAsync() override;

private:
    engine::Scene scene_;
};

}  // namespace brenloch
