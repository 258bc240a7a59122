#pragma once

#include <memory>

#include "platform/core/async/CancellationToken.h"
#include "platform/core/async/Task.h"
#include "src/foundation/loading/progress/ProgressSink.h"
#include "src/foundation/loading/services/ContentRequest.h"
#include "src/foundation/loading/services/IContentHandle.h"

namespace brenloch {

// Loads what a content request names (additively) and hands back a handle to unload it later.
class IContentLoadingService {
public:
    virtual ~IContentLoadingService() = default;
    // request is read before the first wait; sink may be null.
    virtual engine::Task<std::shared_ptr<IContentHandle>> Load(const ContentRequest* request,
                                                               ProgressSink* sink,
                                                               engine::CancellationToken cancellation) = 0;
};

}  // namespace brenloch
