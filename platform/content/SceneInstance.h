#pragma once

#include <memory>

#include "platform/core/async/AsyncOperation.h"
#include "platform/core/scene/Scene.h"
#include "platform/core/scene/SceneLoadOperation.h"

namespace engine {

// A scene loaded through the content system. When it was loaded with activation held back, its
// objects exist only after ActivateAsync's operation is done. Copies share the one load.
class SceneInstance {
public:
    SceneInstance() = default;

    // The loaded scene; an invalid Scene until it has been activated.
    const engine::Scene& Scene() const;
    // Starts the activation (once; later calls return the same operation), which is done after the
    // scene-activation stage of the frame has created the scene's objects. Already active: a done
    // operation.
    std::shared_ptr<AsyncOperation> ActivateAsync() const;

private:
    friend class SceneLoadJob;
    explicit SceneInstance(std::shared_ptr<SceneLoadOperation> load) : load_(std::move(load)) {}

    std::shared_ptr<SceneLoadOperation> load_;
};

}  // namespace engine
