#pragma once

namespace engine {

// The managed-memory collector of the engine's scripting runtime. Native objects are freed as soon as
// their last holder lets go, so there is nothing to collect: a full collection does nothing.
class GarbageCollector {
public:
    static void Collect() {}
};

}  // namespace engine
