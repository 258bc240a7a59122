#pragma once

namespace engine {

// One running content operation, moved on once per frame by the content system until it has
// completed its handle.
class ContentJob {
public:
    virtual ~ContentJob() = default;
    // Moves the work on; true once the operation is complete.
    virtual bool Tick() = 0;
};

}  // namespace engine
