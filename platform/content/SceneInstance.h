#pragma once

#include <memory>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Scene.h"

namespace engine {

// A scene loaded through the content system. When it was loaded with activation held back, its
// objects exist only after ActivateAsync's operation is done.
class SceneInstance {
public:
    SceneInstance() = default;

    const engine::Scene& Scene() const { return scene_; }
    // Starts the activation (once; later calls return the same operation). Already active: a done operation.
    std::shared_ptr<AsyncOperation> ActivateAsync() const;

private:
    friend class Addressables;
    engine::Scene scene_;
    std::shared_ptr<AsyncOperation> activation_;
};

}  // namespace engine
