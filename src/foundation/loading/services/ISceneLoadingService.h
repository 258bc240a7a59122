#pragma once

#include <string>

#include "platform/content/SceneInstance.h"
#include "platform/core/async/CancellationToken.h"
#include "platform/core/async/Task.h"
#include "platform/core/scene/LoadSceneMode.h"
#include "src/foundation/loading/progress/ProgressSink.h"

namespace brenloch {

// Loads a scene of the content system by key: downloads what is missing, loads it with activation
// held back, activates it. Errors (download, load, cancellation) end the task with an exception.
class ISceneLoadingService {
public:
    virtual ~ISceneLoadingService() = default;
    // sink may be null.
    virtual engine::Task<engine::SceneInstance> Load(std::string key, engine::LoadSceneMode mode,
                                                     ProgressSink* sink,
                                                     engine::CancellationToken cancellation) = 0;
};

}  // namespace brenloch
