#pragma once

#include <memory>

#include "platform/core/CancellationToken.h"
#include "platform/core/Task.h"
#include "src/foundation/ContentRequest.h"
#include "src/foundation/IContentHandle.h"
#include "src/foundation/ProgressSink.h"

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
