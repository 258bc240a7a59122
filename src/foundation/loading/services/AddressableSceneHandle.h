#pragma once

#include "platform/content/SceneInstance.h"
#include "src/foundation/loading/services/IContentHandle.h"

namespace brenloch {

// A scene loaded through the content system; unloading it releases its content too.
class AddressableSceneHandle : public IContentHandle {
public:
    explicit AddressableSceneHandle(engine::SceneInstance instance) : instance_(std::move(instance)) {}

    engine::Scene Scene() const override { return instance_.Scene(); }
    engine::Task<> UnloadAsync() override;

private:
    engine::SceneInstance instance_;
};

}  // namespace brenloch
