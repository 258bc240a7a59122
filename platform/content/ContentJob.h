#pragma once

namespace engine {

class ContentOperation;

// One running content operation, moved on once per frame by the content system until it has
// completed its handle.
class ContentJob {
public:
    virtual ~ContentJob() = default;
    // Moves the work on; true once the operation is complete.
    virtual bool Tick() = 0;
    // Whether the job completes that operation and may be moved on outside the frame loop, so that
    // a WaitForCompletion can end it within the call; false for work that needs frames to pass.
    virtual bool CompletesAtOnce(const ContentOperation& operation) const {
        (void)operation;
        return false;
    }
};

}  // namespace engine
