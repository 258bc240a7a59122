#pragma once

#include "platform/core/async/Task.h"
#include "platform/core/scene/Scene.h"

namespace brenloch {

// Something a content load brought in, which can be unloaded again.
class IContentHandle {
public:
    virtual ~IContentHandle() = default;
    virtual engine::Scene Scene() const = 0;
    // Unloads what is still loaded; nothing when it already went (with a single-scene load, say).
    virtual engine::Task<> UnloadAsync() = 0;
};

}  // namespace brenloch
