#pragma once

#include <string>

#include "platform/core/async/CancellationToken.h"
#include "platform/core/async/Task.h"
#include "platform/core/scene/LoadSceneMode.h"
#include "platform/core/scene/Scene.h"
#include "src/foundation/loading/progress/ProgressSink.h"

namespace brenloch {

// Loads a scene of the build by its path, with activation held back until it is read. Errors end
// the task with an exception.
class IBuildSceneLoadingService {
public:
    virtual ~IBuildSceneLoadingService() = default;
    // sink may be null.
    virtual engine::Task<engine::Scene> Load(std::string path, engine::LoadSceneMode mode, ProgressSink* sink,
                                             engine::CancellationToken cancellation) = 0;
};

}  // namespace brenloch
