#pragma once

#include "src/foundation/loading/progress/LoadProgress.h"

namespace brenloch {

// Receives the progress records of one load.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void Report(const LoadProgress& progress) = 0;
};

}  // namespace brenloch
